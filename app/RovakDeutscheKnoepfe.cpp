#include "RovakDeutscheKnoepfe.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

namespace
{
// Whether the toolkit's catalogue, the German one LocaleEinrichten asks
// for, is loaded now. Without it the labels are the toolkit's English
// originals, and GTK's stock items, which GTK translates itself, are the
// better ones. The toolkit loads its catalogue under either name: with its
// version where that exists, else without.
bool KatalogGeladen()
{
    const wxTranslations* uebersetzungen = wxTranslations::Get();
    return uebersetzungen &&
           (uebersetzungen->IsLoaded("wxstd-" wxSTRINGIZE(wxMAJOR_VERSION) "." wxSTRINGIZE(wxMINOR_VERSION)) ||
            uebersetzungen->IsLoaded("wxstd"));
}

// A message box with none of its labels chosen by its caller gets the
// catalogue's ones, passed as plain text: a stock id would again become
// GTK's stock item.
void BoxBeschriften(wxMessageDialog& box)
{
    if (box.HasCustomLabels())
        return;
    box.SetYesNoCancelLabels(wxGetStockLabel(wxID_YES), wxGetStockLabel(wxID_NO), wxGetStockLabel(wxID_CANCEL));
    box.SetOKLabel(wxGetStockLabel(wxID_OK));
    box.SetHelpLabel(wxGetStockLabel(wxID_HELP));
}

// wx GTK shows a button with a stock id and that id's stock label (the
// wizard's Cancel) as GTK's stock item. Under a plain id wx sets the very
// same label as text, mnemonic included.
void KnoepfeBeschriften(wxWindow& fenster)
{
    for (wxWindow* kind : fenster.GetChildren())
    {
        KnoepfeBeschriften(*kind);
        auto* knopf = dynamic_cast<wxButton*>(kind);
        if (!knopf || knopf->HasFlag(wxBU_NOTEXT))
            continue;
        const wxWindowID id = knopf->GetId();
        if (!wxIsStockID(id) || !wxIsStockLabel(id, knopf->GetLabel()) || !wxGetStockGtkID(id))
            continue;
        knopf->SetId(wxID_ANY);
        knopf->SetLabel(knopf->GetLabel());
        knopf->SetId(id);
    }
}
}

void RovakDeutscheKnoepfe::Einrichten()
{
    static RovakDeutscheKnoepfe hook;
    [[maybe_unused]] static const bool registriert = (hook.Register(), true);
}

int RovakDeutscheKnoepfe::Enter(wxDialog* dialog)
{
    if (!KatalogGeladen())
        return wxID_NONE;
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        BoxBeschriften(*box);
    else
        KnoepfeBeschriften(*dialog);
    return wxID_NONE;
}
