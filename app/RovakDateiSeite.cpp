#include "RovakDateiSeite.h"

#include "LesbarerDateiname.h"
#include "RovakSeitenLayout.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/strconv.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>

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

// GTK matches patterns against the name it shows, and for a name that is not
// UTF-8 that has replacement characters and ends in "(invalid encoding)", so
// no pattern of ours matches it. This rule looks at the name's own bytes.
gboolean EndetAufTxt(const GtkFileFilterInfo* info, gpointer)
{
    if (!info->filename)
        return FALSE;
    const size_t laenge = std::strlen(info->filename);
    return laenge >= 4 && g_ascii_strcasecmp(info->filename + laenge - 4, ".txt") == 0;
}

void TxtAuchUngueltigKodiert(wxFileDialog& dialog)
{
    GtkFileChooser* auswahl = GTK_FILE_CHOOSER(dialog.GetHandle());
    GSList* filter = gtk_file_chooser_list_filters(auswahl);
    for (GSList* f = filter; f; f = f->next)
        gtk_file_filter_add_custom(GTK_FILE_FILTER(f->data), GTK_FILE_FILTER_FILENAME, EndetAufTxt, nullptr,
                                   nullptr);
    g_slist_free(filter);
}

// The toolkit's GetPath() reads GTK's file name as UTF-8 and gives an empty
// text for any other bytes, also for a folder of such a name on the way.
// The toolkit's file name conversion carries them into the text and out
// again, to every file operation, unchanged.
wxString GewaehlterPfad(wxFileDialog& dialog)
{
    gchar* bytes = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog.GetHandle()));
    const wxString pfad = bytes ? wxString(bytes, *wxConvFileName) : wxString();
    g_free(bytes);
    return pfad;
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
                          wxTextCtrl* feld, DialogWahl& wahl)
{
    wxFileDialog dialog(seite, titel, wxEmptyString, wxEmptyString, TxtFilter(), stil);
    TxtAuchUngueltigKodiert(dialog);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString pfad = GewaehlterPfad(dialog);
    // An OK without a name (GTK gives none) changes nothing: ".txt" alone
    // would name a hidden file in the working folder.
    if (pfad.empty())
        return;
    einstellung = MitTxtEndung(pfad);
    wahl.pfad = einstellung;
    wahl.anzeige = LesbarerDateiname(einstellung);
    feld->SetValue(wahl.anzeige);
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
                              const DialogWahl& wahl, wxString& einstellung)
{
    if (!event.GetDirection())
        return false;
    if (feld->IsEmpty())
    {
        ZeigeAblehnung(seite, L"Sie müssen einen Dateinamen auswählen!");
        event.Veto();
    }
    // Stored even when refused: the setting always follows the field. The
    // field shows a name that is not UTF-8 only in its readable form; the
    // file itself goes by its bytes.
    const wxString text = feld->GetValue();
    einstellung = !text.empty() && text == wahl.anzeige ? wahl.pfad : text;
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
