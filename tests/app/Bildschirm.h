#ifndef ROVAK_TEST_BILDSCHIRM_H
#define ROVAK_TEST_BILDSCHIRM_H

// What GTK really put on the screen and into its event queue, below the
// toolkit's view of its windows.

#include <wx/window.h>

#include <vector>

class wxRadioBox;

// The pixels the X server shows in a window's area, row by row.
struct Bildausschnitt
{
    int breite = 0;
    int hoehe = 0;
    std::vector<unsigned char> rgb;  // three bytes a pixel

    const unsigned char* Pixel(int x, int y) const { return &rgb[(static_cast<size_t>(y) * breite + x) * 3]; }
};

// Takes the window's area from the screen; empty when it is not shown.
Bildausschnitt Bildschirmbild(wxWindow* fenster);

// Puts a key press and its release for the top-level window of `fenster`
// into GTK's event queue, as the X server would deliver them: `keyval` is a
// GDK key value (GDK_KEY_s), `strg` adds the Control key, `alt` the Alt key.
// Unlike keys sent through the X server, they reach the window whichever
// window has the X server's input focus, also one of another test program
// on the same display.
void TasteInWarteschlange(wxWindow* fenster, unsigned keyval, bool strg, bool alt = false);

// TasteInWarteschlange without Control, and returns once GTK has handled
// the press and the release; false if it never did.
bool DrueckeTaste(wxWindow* fenster, unsigned keyval);

// The choice of the radio box whose GTK button has its window's keyboard
// focus; -1 when the focus is elsewhere.
int FokussierteWahl(wxRadioBox* box);

// The choice whose GTK button shows the dot; -1 when none or several do.
int GezeigteWahl(wxRadioBox* box);

#endif
