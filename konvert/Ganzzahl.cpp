#include "Ganzzahl.h"

#include <cstdint>
#include <limits>

namespace
{
bool IstLeerraum(wxStringCharType c)
{
    // Only ASCII white space: a locale must not turn a byte from 0x80 up
    // (0xA0, for example) into a separator.
    return c == 0x20 || (c >= 0x09 && c <= 0x0D);
}
}

std::int32_t LeseGanzzahl(const wxString& text)
{
    const wxStringCharType* anfang = text.wx_str();
    return LeseGanzzahl(anfang, anfang + text.length());
}

std::int32_t LeseGanzzahl(const wxStringCharType* anfang, const wxStringCharType* ende)
{
    const wxStringCharType* p = anfang;
    while (p != ende && IstLeerraum(*p))
        ++p;
    bool negativ = false;
    if (p != ende && (*p == '+' || *p == '-'))
    {
        negativ = *p == '-';
        ++p;
    }
    // Accumulate the magnitude and stop growing once it is past the range;
    // the remaining digits still belong to the number and are consumed.
    const std::int64_t grenze = negativ ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t betrag = 0;
    for (; p != ende && *p >= '0' && *p <= '9'; ++p)
    {
        if (betrag <= grenze)
            betrag = betrag * 10 + (*p - '0');
    }
    if (betrag > grenze)
        betrag = grenze;
    return static_cast<std::int32_t>(negativ ? -betrag : betrag);
}
