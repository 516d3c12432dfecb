/*
 * Holds the out-of-line parts of Textbauer: growing from the stack array to the heap string,
 * appending a character range, and writing an integer. The inline appends call Reserviere, which
 * calls Wachse only when room runs short.
 */
#include "Textbauer.h"

#include <algorithm>



void Textbauer::Wachse(std::size_t n)
{
    const std::size_t laenge = Laenge();
    // Grows to at least double, so that a run of appends stays cheap. With 128 characters held and
    // n = 5, the new buffer holds 256.
    std::basic_string<wxStringCharType> neu(std::max(2 * laenge, laenge + n), wxStringCharType(0));
    std::copy(m_anfang, m_ende, neu.begin());
    // The copy must come before the swap, because afterwards neu holds the old heap buffer and is
    // freed on return.
    m_gross.swap(neu);
    m_anfang = &m_gross[0];
    m_ende = m_anfang + laenge;
    m_grenze = m_anfang + m_gross.size();
}

Textbauer& Textbauer::Text(const wxStringCharType* anfang, const wxStringCharType* ende)
{
    const std::size_t n = static_cast<std::size_t>(ende - anfang);
    Reserviere(n);
    m_ende = std::copy(anfang, ende, m_ende);
    return *this;
}

Textbauer& Textbauer::Ganzzahl(long long wert, int mindestBreite)
{
    wxStringCharType ziffern[24];
    int anzahl = 0;
    // The unsigned magnitude, so that the smallest value has one too.
    unsigned long long betrag = wert < 0 ? 0ULL - static_cast<unsigned long long>(wert)
                                         : static_cast<unsigned long long>(wert);
    // Digits come out least significant first and are written in reverse below. The do-while gives
    // 0 its one digit.
    do
    {
        ziffern[anzahl++] = static_cast<wxStringCharType>('0' + betrag % 10);
        betrag /= 10;
    } while (betrag != 0);

    const int vorzeichen = wert < 0 ? 1 : 0;
    // For wert = -7 and mindestBreite = 3 there is one digit and one sign, so one '0' of fill,
    // giving "-07".
    const int fuellung = std::max(0, mindestBreite - anzahl - vorzeichen);
    Reserviere(static_cast<std::size_t>(vorzeichen + fuellung + anzahl));
    if (vorzeichen)
        *m_ende++ = '-';
    m_ende = std::fill_n(m_ende, fuellung, wxStringCharType('0'));
    while (anzahl > 0)
        *m_ende++ = ziffern[--anzahl];
    return *this;
}
