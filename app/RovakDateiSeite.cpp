#include "RovakDateiSeite.h"

#include "RovakSeitenLayout.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
// The room a button's frame and padding take around its text. GTK's minimum
// height of a button is the theme's minimum, whatever its text, so the
// height is measured with a label of more lines than that minimum holds.
wxSize KnopfRand(wxButton* knopf)
{
    const wxString text = knopf->GetLabel();
    const int zeilen = knopf->GetBestSize().y / std::max(1, knopf->GetTextExtent(text).y) + 2;
    wxString hoch = text;
    for (int i = 1; i < zeilen; ++i)
        hoch += wxS("\n") + text;
    knopf->SetLabel(hoch);
    knopf->InvalidateBestSize();
    const wxSize rand = knopf->GetBestSize() - knopf->GetTextExtent(hoch);
    knopf->SetLabel(text);
    knopf->InvalidateBestSize();
    return rand;
}

// GTK matches a filter's pattern case-sensitively, so "*.txt" would hide the
// ROUTE.TXT a planner writes on Windows. The pattern spells out both cases
// of each letter; the description is the one the toolkit gives "*.txt"
// itself, so the dialog names its file type as before.
wxString TxtFilter()
{
    return wxString::Format(wxGetTranslation("Files (%s)"), wxS("*.txt")) + wxS("|*.[tT][xX][tT]");
}

// `mindestens`, or where that cuts the text, the size the theme asks for.
wxSize KnopfGroesse(wxButton* knopf, const wxSize& mindestens)
{
    const wxSize braucht = knopf->GetTextExtent(knopf->GetLabel()) + KnopfRand(knopf);
    const wxSize theme = knopf->GetBestSize();
    return wxSize(braucht.x > mindestens.x ? std::max(braucht.x, theme.x) : mindestens.x,
                  braucht.y > mindestens.y ? std::max(braucht.y, theme.y) : mindestens.y);
}
}

DateiSeitenControls DateiSeiteAufbauen(wxWizardPage* seite, const wxString& einleitung,
                                       const wxString& label, wxWindowID buttonId)
{
    DateiSeitenControls c;
    c.einleitung = new wxStaticText(seite, wxID_ANY, einleitung);
    c.label = new wxStaticText(seite, wxID_ANY, label, wxPoint(0, NichtUnter(165, c.einleitung)));
    c.name = new wxTextCtrl(seite, wxID_ANY, wxEmptyString, wxPoint(0, NichtUnter(190, c.label)),
                            wxSize(400, 25));
    c.button = new wxButton(seite, buttonId, L"Datei auswählen", wxPoint(0, NichtUnter(220, c.name)));
    c.button->SetInitialSize(KnopfGroesse(c.button, wxSize(150, 30)));
    return c;
}

void DateiImDialogWaehlen(wxWindow* seite, const wxString& titel, long stil, wxString& einstellung,
                          wxTextCtrl* feld)
{
    wxFileDialog dialog(seite, titel, wxEmptyString, wxEmptyString, TxtFilter(), stil);
    if (dialog.ShowModal() != wxID_OK)
        return;
    einstellung = MitTxtEndung(dialog.GetPath());
    feld->SetValue(einstellung);
}

wxString MitTxtEndung(const wxString& pfad)
{
    if (wxFileName(pfad).HasExt() || wxFileExists(pfad))
        return pfad;
    return pfad + wxS(".txt");
}

void ZeigeAblehnung(wxWindow* seite, const wxString& text)
{
    wxMessageBox(text, L"Achtung", wxOK | wxICON_EXCLAMATION, seite);
}

bool NamenPruefenUndSpeichern(wxWizardEvent& event, wxWindow* seite, const wxTextCtrl* feld,
                              wxString& einstellung)
{
    if (!event.GetDirection())
        return false;
    if (feld->IsEmpty())
    {
        ZeigeAblehnung(seite, L"Sie müssen einen Dateinamen auswählen!");
        event.Veto();
    }
    // Stored even when refused: the setting always follows the field.
    einstellung = feld->GetValue();
    return true;
}

bool DieselbeDatei(const wxString& a, const wxString& b)
{
    // The names go to the system as typed: "link/.." is the parent of the
    // link's target, which no tidying of the text can know. A name that
    // does not exist yet, the empty one among them, is no file.
    wxStructStat sa;
    wxStructStat sb;
    return wxStat(a, &sa) == 0 && wxStat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
