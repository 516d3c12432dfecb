#ifndef ROVAK_EINSTELLUNGEN_H
#define ROVAK_EINSTELLUNGEN_H

// The five conversion settings: written by the wizard pages and the
// application start-up, read by the main window and the converter.

#include <cstdint>
#include <wx/string.h>

extern wxString importDatei;
extern wxString exportDatei;
extern int eingabeFormat;
extern int ausgabeFormat;
extern std::int32_t wegepunkteProRoute;

// Input format codes (eingabeFormat).
enum EingabeFormatCode : int
{
    FORMAT_REISEPLANER_5 = 0,
    FORMAT_REISEPLANER_602 = 1,
    FORMAT_MAPGUIDE_6 = 2,
    FORMAT_MAPGUIDE_7 = 3,
    FORMAT_MOTORRADPLANER = 4,
    FORMAT_REISEPLANER_2002 = 5
};

// Kinds of output (ausgabeFormat).
enum AusgabeFormatCode : int
{
    AUSGABE_ROUTE = 0,
    AUSGABE_TRACK = 1,
    AUSGABE_WEGEPUNKTE = 2
};

// Codes 2 and 3 are the map+guide degree/minute/second family; every other
// code, valid or not, reads the tab-separated family.
inline bool IstMapGuideFormat(int code)
{
    return code >= 2 && code != FORMAT_MOTORRADPLANER && code != FORMAT_REISEPLANER_2002;
}

#endif
