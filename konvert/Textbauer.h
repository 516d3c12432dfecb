#ifndef ROVAK_TEXTBAUER_H
#define ROVAK_TEXTBAUER_H

#include <wx/string.h>

#include <cstddef>
#include <string>

// Builds one short text character by character in a buffer on the stack and
// hands it out as a wxString of exactly its length: appending to a wxString
// one character at a time costs a library call each, and every output line
// would otherwise be allocated twice. Longer texts move to the heap.
class Textbauer
{
public:
    Textbauer() : m_anfang(m_klein), m_ende(m_klein), m_grenze(m_klein + KLEIN) {}
    Textbauer(const Textbauer&) = delete;
    Textbauer& operator=(const Textbauer&) = delete;

    // Room for at least n more characters, so that the appends that follow
    // need not check again.
    void Reserviere(std::size_t n)
    {
        if (static_cast<std::size_t>(m_grenze - m_ende) < n)
            Wachse(n);
    }

    Textbauer& Zeichen(wxStringCharType c)
    {
        Reserviere(1);
        *m_ende++ = c;
        return *this;
    }
    Textbauer& Text(const wxStringCharType* anfang, const wxStringCharType* ende);
    Textbauer& Text(const wxString& text) { return Text(text.wx_str(), text.wx_str() + text.length()); }
    Textbauer& Text(const wxStringCharType* text)
    {
        return Text(text, text + std::char_traits<wxStringCharType>::length(text));
    }

    // wert in decimal, filled with '0' to at least mindestBreite characters,
    // the sign counting towards the width: printf's "%0*d".
    Textbauer& Ganzzahl(long long wert, int mindestBreite);

    std::size_t Laenge() const { return static_cast<std::size_t>(m_ende - m_anfang); }
    wxString Ergebnis() const { return wxString(m_anfang, Laenge()); }
    // Overwrites ziel, keeping its buffer when it is large enough.
    void SchreibeNach(wxString& ziel) const { ziel.assign(m_anfang, Laenge()); }

private:
    static constexpr std::size_t KLEIN = 128;

    void Wachse(std::size_t n);

    wxStringCharType m_klein[KLEIN];
    std::basic_string<wxStringCharType> m_gross;
    wxStringCharType* m_anfang;
    wxStringCharType* m_ende;
    wxStringCharType* m_grenze;
};

#endif
