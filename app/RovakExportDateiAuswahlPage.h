#ifndef ROVAK_ROVAKEXPORTDATEIAUSWAHLPAGE_H
#define ROVAK_ROVAKEXPORTDATEIAUSWAHLPAGE_H

#include "RovakDateiSeite.h"

#include <wx/wizard.h>

class wxButton;
class wxStaticText;
class wxTextCtrl;

// Last wizard page: the Waypoint+ file to write, typed or chosen in a file
// dialog. Finish stores the name in exportDatei and refuses an empty name, a
// name that denotes the input file, and an existing file that the user does
// not want overwritten.
class RovakExportDateiAuswahlPage : public wxWizardPageSimple
{
public:
    enum { ID_DATEI_BUTTON = 1002 };

    explicit RovakExportDateiAuswahlPage(wxWizard* wizard);

private:
    void OnBrowse(wxCommandEvent& event);
    void OnWizardPageChanging(wxWizardEvent& event);
    void OnWizardCancel(wxWizardEvent& event);

    wxStaticText* m_einleitung;
    wxButton* m_dateiButton;
    wxStaticText* m_dateiLabel;
    wxTextCtrl* m_dateiName;
    // What the file dialog chose last, for the field while it shows that.
    DialogWahl m_wahl;

    wxDECLARE_EVENT_TABLE();
};

#endif
