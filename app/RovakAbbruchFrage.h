#ifndef ROVAK_ROVAKABBRUCHFRAGE_H
#define ROVAK_ROVAKABBRUCHFRAGE_H

#include <wx/wizard.h>

// Asks whether the wizard is really to be cancelled, and vetoes the cancel
// on every answer but Yes. Every wizard page asks it the same way.
void AbbruchFragen(wxWizardEvent& event, wxWindow* seite);

#endif
