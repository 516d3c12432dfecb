#ifndef ROVAK_TEST_ROVAKFRAMEZUGRIFF_H
#define ROVAK_TEST_ROVAKFRAMEZUGRIFF_H

#include "RovakFrame.h"

// The tests' view of the main window's child windows (RovakFrame befriends
// this struct). Every test file uses this one definition.
struct RovakFrameZugriff
{
    static wxPanel* Panel(const RovakFrame& f) { return f.m_panel; }
    static wxStaticText* Zusammenfassung(const RovakFrame& f) { return f.m_zusammenfassung; }
    static wxStaticText* ZeilenText(const RovakFrame& f) { return f.m_zeilenText; }
    static wxGauge* Gauge(const RovakFrame& f) { return f.m_gauge; }
};

#endif
