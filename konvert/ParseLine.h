#ifndef ROVAK_PARSELINE_H
#define ROVAK_PARSELINE_H

#include "Punkt.h"

#include <wx/string.h>

// Takes one line of a route description apart into punkt, in the line family
// and field layout of the current eingabeFormat (read at every call). Every
// character is one byte of the file. Returns false, with punkt emptied, for a
// line that gives no point. punkt's texts are overwritten, never appended to,
// so a caller may hand in the same Punkt for every line.
bool ParseLine(const wxString& zeile, Punkt& punkt);

#endif
