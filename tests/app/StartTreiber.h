#ifndef ROVAK_TEST_STARTTREIBER_H
#define ROVAK_TEST_STARTTREIBER_H

// Gives the main window's Start command as the user does and fills its
// wizard's pages; shared by the GUI tests and the benchmark of the command.

#include "RovakFrame.h"
#include "WizardTreiber.h"

#include <wx/string.h>

#include <functional>

// Radio box entries of the planner page and the output kind page, as the
// user sees them.
enum StartPlaner
{
    PLANER_REISEPLANER_602 = 1,
    PLANER_MAPGUIDE_6 = 3,
    PLANER_MAPGUIDE_7 = 4,
    PLANER_MOTORRADPLANER = 5
};
enum StartArt
{
    ART_ROUTE = 0,
    ART_TRACK = 1,
    ART_WEGEPUNKTE = 2
};

// What the user enters on the four pages.
struct StartEingaben
{
    wxString eingabe;
    int planer;
    int art;
    wxString anzahl;
    wxString ausgabe;
};

// Fills the four pages in turn, from the first, and presses Finish; runs
// `vorFertig`, if given, just before Finish.
void FuelleWizard(WizardTreiber& t, const StartEingaben& e, const std::function<void()>& vorFertig = {});

// Gives command 101 from inside a running event loop, as the menu does, and
// runs `skript` in its wizard; `danach` runs as soon as the command has
// returned, before the loop handles anything else.
WizardTreiber::Ende StarteBefehl(RovakFrame* frame, const WizardTreiber::Skript& skript,
                                 const std::function<void()>& danach = {});

#endif
