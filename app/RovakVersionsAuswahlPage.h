#ifndef ROVAK_ROVAKVERSIONSAUSWAHLPAGE_H
#define ROVAK_ROVAKVERSIONSAUSWAHLPAGE_H

#include <wx/wizard.h>

class wxRadioBox;
class wxStaticText;

// Second wizard page: which planner and version wrote the route
// description. Every departure, forward or back, stores the choice's input
// format code in eingabeFormat.
class RovakVersionsAuswahlPage : public wxWizardPageSimple
{
public:
    explicit RovakVersionsAuswahlPage(wxWizard* wizard);

private:
    void OnWizardPageChanging(wxWizardEvent& event);
    void OnWizardCancel(wxWizardEvent& event);

    wxStaticText* m_einleitung;
    wxRadioBox* m_version;

    wxDECLARE_EVENT_TABLE();
};

#endif
