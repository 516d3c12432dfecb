#ifndef ROVAK_ROVAKAUSGABEPAGE_H
#define ROVAK_ROVAKAUSGABEPAGE_H

#include <wx/wizard.h>

class wxRadioBox;
class wxStaticText;
class wxTextCtrl;

// Third wizard page: route, track or waypoint list, and the waypoints per
// route. Every departure, forward or back, stores the kind in ausgabeFormat
// and the number in wegepunkteProRoute.
class RovakAusgabePage : public wxWizardPageSimple
{
public:
    explicit RovakAusgabePage(wxWizard* wizard);

private:
    void OnWizardPageChanging(wxWizardEvent& event);
    void OnWizardCancel(wxWizardEvent& event);

    wxStaticText* m_einleitung;
    wxRadioBox* m_ausgabeArt;
    wxTextCtrl* m_anzahlWegepunkte;
    wxStaticText* m_anzahlLabel;

    wxDECLARE_EVENT_TABLE();
};

#endif
