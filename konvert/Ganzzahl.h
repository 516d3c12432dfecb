#ifndef ROVAK_GANZZAHL_H
#define ROVAK_GANZZAHL_H

// Integers read from text, for the planners' minutes and seconds and for the
// output kind page's waypoints per route.

#include <cstdint>
#include <wx/string.h>

// Reads a decimal integer by strtol's rules: white space (0x09 to 0x0D and
// the blank) is skipped, one sign may follow, then the digits up to the first
// other character count. No digit gives 0. The result is clamped to the
// signed 32-bit range, so eleven nines read as 2147483647.
std::int32_t LeseGanzzahl(const wxString& text);

// The same reading over the characters [anfang, ende), for callers that read
// part of a longer text without copying it.
std::int32_t LeseGanzzahl(const wxStringCharType* anfang, const wxStringCharType* ende);

#endif
