#ifndef ROVAK_AUSGABEZEILEN_H
#define ROVAK_AUSGABEZEILEN_H

// The lines of a Waypoint+ text file. Fields are joined with commas as they
// are, without quoting; the coordinate that stands second in the input line
// is written first.

#include "Punkt.h"

#include <wx/string.h>

// "DM," for map+guide 6, "DMS," for every other input format code.
const wxString& KoordinatenKennung(int eingabeFormat);

// Only a point whose two coordinates have two characters or more is written.
bool IstGueltigerPunkt(const Punkt& punkt);

const wxString& DatumZeile();
wxString RnZeile(int routenNummer);
wxString RpZeile(const wxString& kennung, int punktNummer, const Punkt& punkt);
// The first track point written ends in 1, every later one in 0.
wxString TpZeile(const wxString& kennung, const Punkt& punkt, bool ersterTrackpunkt);
wxString WpZeile(const wxString& kennung, int punktNummer, const Punkt& punkt);

#endif
