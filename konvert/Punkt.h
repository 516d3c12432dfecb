#ifndef ROVAK_PUNKT_H
#define ROVAK_PUNKT_H

#include <wx/string.h>

// One point taken out of a route description line. The coordinates are kept
// in the order in which the line gives them; the output writes the second
// before the first.
struct Punkt
{
    wxString name;              // at most 16 characters, upper case; may be empty
    wxString ersteKoordinate;   // never empty when parsed
    wxString zweiteKoordinate;  // never empty when parsed
};

#endif
