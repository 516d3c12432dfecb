#include "RovakDateiSeite.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

DateiSeitenControls DateiSeiteAufbauen(wxWizardPage* seite, const wxString& einleitung,
                                       const wxString& label, wxWindowID buttonId)
{
    DateiSeitenControls c;
    c.einleitung = new wxStaticText(seite, wxID_ANY, einleitung);
    c.label = new wxStaticText(seite, wxID_ANY, label, wxPoint(0, 165));
    c.name = new wxTextCtrl(seite, wxID_ANY, wxEmptyString, wxPoint(0, 190), wxSize(400, 25));
    c.button = new wxButton(seite, buttonId, L"Datei auswählen", wxPoint(0, 220), wxSize(150, 30));
    return c;
}

void DateiImDialogWaehlen(wxWindow* seite, const wxString& titel, long stil, wxString& einstellung,
                          wxTextCtrl* feld)
{
    wxFileDialog dialog(seite, titel, wxEmptyString, wxEmptyString, wxS("*.txt"), stil);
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
    if (a.empty() || b.empty())
        return false;
    wxFileName fa(a);
    wxFileName fb(b);
    // SameAs compares device and inode on Unix, which also catches symbolic
    // and hard links.
    if (fa.Exists() && fb.Exists())
        return fa.SameAs(fb);
    const int normal = wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE;
    fa.Normalize(normal);
    fb.Normalize(normal);
    return fa.GetFullPath() == fb.GetFullPath();
}
