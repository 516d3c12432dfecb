#ifndef ROVAK_GROSSSCHREIBUNG_H
#define ROVAK_GROSSSCHREIBUNG_H

#include <wx/string.h>

// Upper-case partner of an 8-bit character by the Windows-1252 letter pairs,
// whatever the process locale: the C library's wide tables would map 0xFF to
// U+0178, which no Latin-1 byte can carry. Characters without a partner
// (0xB5 and 0xDF among them) and anything above 0xFF stay as they are, so the
// result is never above 0xFF when the argument is not.
constexpr wxStringCharType Grossbuchstabe(wxStringCharType c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<wxStringCharType>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<wxStringCharType>(c - 0x20);
    switch (c)
    {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
    }
}

#endif
