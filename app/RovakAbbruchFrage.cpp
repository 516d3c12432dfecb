/*
 * Shows a modal Yes/No box over the page; anything but Yes vetoes.
 */
#include "RovakAbbruchFrage.h"

#include <wx/msgdlg.h>

void AbbruchFragen(wxWizardEvent& event, wxWindow* seite)
{
    if (wxMessageBox(L"Wollen Sie wirklich abbrechen?", L"Sicher?", wxYES_NO | wxICON_QUESTION, seite) != wxYES)
        event.Veto();
}
