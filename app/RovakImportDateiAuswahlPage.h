#ifndef ROVAK_ROVAKIMPORTDATEIAUSWAHLPAGE_H
#define ROVAK_ROVAKIMPORTDATEIAUSWAHLPAGE_H

#include "RovakDateiSeite.h"

#include <wx/wizard.h>

class wxButton;
class wxStaticText;
class wxTextCtrl;

// First wizard page: the route description to convert, typed or chosen in a
// file dialog. Leaving it forward refuses an empty name and stores the name
// in importDatei. It also sizes the page area that all pages share.
class RovakImportDateiAuswahlPage : public wxWizardPageSimple
{
public:
    enum { ID_DATEI_BUTTON = 1001 };

    explicit RovakImportDateiAuswahlPage(wxWizard* wizard);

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
