#include "ParseLine.h"

#include "Einstellungen.h"
#include "Ganzzahl.h"
#include "Grossschreibung.h"
#include "Textbauer.h"

#include <algorithm>
#include <string>
#include <string_view>

#if !wxUSE_UNICODE_WCHAR
#error "The parser walks the wxString buffer as one character per byte of the file"
#endif

namespace
{
using Zeichen = wxStringCharType;

constexpr Zeichen GRADZEICHEN = 0xB0;

struct Ersetzung
{
    Zeichen von;
    Zeichen nach;
};

// Applied entry by entry to the name, after its cut to 16 characters.
constexpr Ersetzung ersatzTabelleMotorrad[8] = {
    {0xF6, 'o'}, {0xE4, 'a'}, {0xFC, 'u'}, {0xDF, 's'},
    {0x8E, 'A'}, {0x99, 'O'}, {0xDC, 'U'}, {'-', ' '},
};
constexpr Ersetzung ersatzTabelleReiseplaner[8] = {
    {0xF6, 'o'}, {0xE4, 'a'}, {0xFC, 'u'}, {0xDF, 's'},
    {0xC4, 'A'}, {0xD6, 'O'}, {0xDC, 'U'}, {'-', ' '},
};

// Every entry turns one character into one character, so running the table
// over each character in turn, then upper-casing it, gives what whole-text
// replacements in entry order followed by upper-casing give. One lookup per
// character instead of nine passes over the name.
struct NamensTabelle
{
    Zeichen zeichen[256];
};

constexpr NamensTabelle BaueNamensTabelle(const Ersetzung (&ersatz)[8])
{
    NamensTabelle tabelle{};
    for (int c = 0; c < 256; ++c)
    {
        Zeichen z = static_cast<Zeichen>(c);
        for (const Ersetzung& e : ersatz)
        {
            if (z == e.von)
                z = e.nach;
        }
        tabelle.zeichen[c] = Grossbuchstabe(z);
    }
    return tabelle;
}

constexpr NamensTabelle namenMotorrad = BaueNamensTabelle(ersatzTabelleMotorrad);
constexpr NamensTabelle namenReiseplaner = BaueNamensTabelle(ersatzTabelleReiseplaner);

struct TabLayout
{
    int namensFeld;
    int koordinatenFeld;
    bool fuellen;  // first coordinate filled with '0' to 7 characters
    const NamensTabelle* namen;
};

const TabLayout& LayoutFuer(int code)
{
    static constexpr TabLayout reiseplaner5{4, 8, false, &namenReiseplaner};
    static constexpr TabLayout reiseplaner602{4, 8, true, &namenReiseplaner};
    static constexpr TabLayout motorradplaner{3, 7, false, &namenMotorrad};
    static constexpr TabLayout reiseplaner2002{4, 7, true, &namenReiseplaner};
    switch (code)
    {
    case FORMAT_REISEPLANER_602: return reiseplaner602;
    case FORMAT_MOTORRADPLANER: return motorradplaner;
    case FORMAT_REISEPLANER_2002: return reiseplaner2002;
    default: return reiseplaner5;  // code 0, and any other code of the tab family
    }
}

// wmemchr, for texts that may be long.
const Zeichen* Finde(const Zeichen* anfang, const Zeichen* ende, Zeichen c)
{
    const Zeichen* p = std::char_traits<Zeichen>::find(anfang, static_cast<size_t>(ende - anfang), c);
    return p ? p : ende;
}

struct Bereich
{
    const Zeichen* anfang = nullptr;
    const Zeichen* ende = nullptr;

    bool leer() const { return anfang == ende; }
    size_t laenge() const { return static_cast<size_t>(ende - anfang); }
};

// Appends characters and puts the decimal point after the second one; a text
// of fewer than two characters gets the point at its end.
class MitDezimalpunkt
{
public:
    explicit MitDezimalpunkt(Textbauer& ziel) : m_ziel(ziel) {}

    void Anhaengen(Zeichen c)
    {
        m_ziel.Zeichen(c);
        if (++m_anzahl == 2)
            m_ziel.Zeichen('.');
    }
    void Ende()
    {
        if (m_anzahl < 2)
            m_ziel.Zeichen('.');
    }

private:
    Textbauer& m_ziel;
    int m_anzahl = 0;
};

bool EnthaeltSprungmarke(std::basic_string_view<Zeichen> zeile)
{
    // Every marker ends in '=', which point lines rarely hold: look at the
    // text before each '=' instead of searching the line four times.
    static const std::basic_string_view<Zeichen> marken[] = {
        L"WEGNAME", L"Entfernung", L"FAHRZEIT", L"Kosten"};
    for (size_t gleich = zeile.find('='); gleich != zeile.npos; gleich = zeile.find('=', gleich + 1))
    {
        const std::basic_string_view<Zeichen> davor = zeile.substr(0, gleich);
        for (const auto& marke : marken)
        {
            if (davor.size() >= marke.size() && davor.substr(davor.size() - marke.size()) == marke)
                return true;
        }
    }
    return false;
}

void SchreibeName(Bereich feld, const NamensTabelle& namen, wxString& ziel)
{
    // The cut comes before the replacements.
    const Zeichen* ende = feld.anfang + std::min<size_t>(feld.laenge(), 16);
    Textbauer name;
    for (const Zeichen* p = feld.anfang; p != ende; ++p)
        name.Zeichen(*p >= 0 && *p < 256 ? namen.zeichen[*p] : *p);
    name.SchreibeNach(ziel);
}

bool ParseTabZeile(const Zeichen* anfang, const Zeichen* ende, const TabLayout& layout, Punkt& punkt)
{
    Bereich name;
    Bereich feld;
    const Zeichen* p = anfang;
    for (int nummer = 1;; ++nummer)
    {
        // Fields are short: a plain loop beats a library call per field.
        const Zeichen* tab = std::find(p, ende, '\t');
        if (nummer == layout.namensFeld)
            name = {p, tab};
        if (nummer == layout.koordinatenFeld)
        {
            feld = {p, tab};
            break;
        }
        if (tab == ende)
            break;  // every later field is empty
        p = tab + 1;
    }

    const Zeichen* komma = Finde(feld.anfang, feld.ende, ',');
    if (komma == feld.anfang)
        return false;  // no field, an empty one, or one beginning with a comma

    // First coordinate: without '(', the sign taken off, maybe filled.
    const Bereich erste{feld.anfang, komma};
    const Zeichen* erstesZeichen = std::find_if(erste.anfang, erste.ende, [](Zeichen c) { return c != '('; });
    const bool negativ = erstesZeichen != erste.ende && *erstesZeichen == '-';
    auto bleibt = [negativ](Zeichen c) { return c != '(' && !(negativ && c == '-'); };
    const size_t anzahl = static_cast<size_t>(std::count_if(erste.anfang, erste.ende, bleibt));
    const size_t fuellung = layout.fuellen && anzahl < 7 ? 7 - anzahl : 0;

    Textbauer text;
    text.Reserviere(anzahl + fuellung + 2);
    if (negativ)
        text.Zeichen('-');
    MitDezimalpunkt ersteSchreiber(text);
    for (size_t i = 0; i < fuellung; ++i)
        ersteSchreiber.Anhaengen('0');
    for (const Zeichen* q = erste.anfang; q != erste.ende; ++q)
    {
        if (bleibt(*q))
            ersteSchreiber.Anhaengen(*q);
    }
    ersteSchreiber.Ende();
    text.SchreibeNach(punkt.ersteKoordinate);

    // Second coordinate: everything after the first comma, without ')'; its
    // sign is left alone.
    const Bereich zweite{komma == feld.ende ? feld.ende : komma + 1, feld.ende};
    Textbauer zweiteText;
    zweiteText.Reserviere(zweite.laenge() + 1);
    MitDezimalpunkt zweiteSchreiber(zweiteText);
    for (const Zeichen* q = zweite.anfang; q != zweite.ende; ++q)
    {
        if (*q != ')')
            zweiteSchreiber.Anhaengen(*q);
    }
    zweiteSchreiber.Ende();
    zweiteText.SchreibeNach(punkt.zweiteKoordinate);

    if (!name.leer())
        SchreibeName(name, *layout.namen, punkt.name);
    return true;
}

// Degrees, minutes after the degree sign, seconds after the apostrophe:
// "degrees.MMSS". False when the degrees are empty.
bool LeseKoordinate(Bereich a, wxString& ziel)
{
    const Zeichen* apostroph = Finde(a.anfang, a.ende, '\'');
    const std::int32_t sekunden = apostroph == a.ende ? 0 : LeseGanzzahl(apostroph + 1, a.ende);
    const Zeichen* grad = Finde(a.anfang, apostroph, GRADZEICHEN);
    const std::int32_t minuten = grad == apostroph ? 0 : LeseGanzzahl(grad + 1, apostroph);
    if (grad == a.anfang)
        return false;
    Textbauer text;
    text.Text(a.anfang, grad).Zeichen('.').Ganzzahl(minuten, 2).Ganzzahl(sekunden, 2);
    text.SchreibeNach(ziel);
    return true;
}

bool ParseMapGuideZeile(const Zeichen* anfang, const Zeichen* ende, Punkt& punkt)
{
    // T: the line up to its last quotation mark, begun two characters before
    // the first degree sign, without ';'.
    const Zeichen* tEnde = anfang;
    for (const Zeichen* p = ende; p != anfang; --p)
    {
        if (p[-1] == '"')
        {
            tEnde = p - 1;
            break;
        }
    }
    const Zeichen* tAnfang = anfang;
    const Zeichen* grad = Finde(anfang, tEnde, GRADZEICHEN);
    if (grad != tEnde && grad - anfang >= 2)
        tAnfang = grad - 2;

    std::basic_string<Zeichen> ohneSemikolon;
    if (Finde(tAnfang, tEnde, ';') != tEnde)
    {
        ohneSemikolon.reserve(static_cast<size_t>(tEnde - tAnfang));
        std::remove_copy(tAnfang, tEnde, std::back_inserter(ohneSemikolon), ';');
        tAnfang = ohneSemikolon.data();
        tEnde = tAnfang + ohneSemikolon.size();
    }

    if (!LeseKoordinate({tAnfang, Finde(tAnfang, tEnde, '/')}, punkt.ersteKoordinate))
        return false;

    // The second coordinate is read from L + 2, L being the length of the
    // first coordinate's text, whatever the first one's widths were.
    const size_t start = punkt.ersteKoordinate.length() + 2;
    std::basic_string<Zeichen> zweite;
    if (start < static_cast<size_t>(tEnde - tAnfang))
    {
        zweite.reserve(static_cast<size_t>(tEnde - tAnfang) - start);
        std::remove_copy(tAnfang + start, tEnde, std::back_inserter(zweite), '/');
    }
    // Two blanks become one, in one pass from the left: three become two.
    size_t geschrieben = 0;
    for (size_t i = 0; i < zweite.size(); ++geschrieben)
    {
        const bool paar = zweite[i] == ' ' && i + 1 < zweite.size() && zweite[i + 1] == ' ';
        zweite[geschrieben] = zweite[i];
        i += paar ? 2 : 1;
    }
    zweite.resize(geschrieben);

    return LeseKoordinate({zweite.data(), zweite.data() + zweite.size()}, punkt.zweiteKoordinate);
}

void Leere(Punkt& punkt)
{
    punkt.name.clear();
    punkt.ersteKoordinate.clear();
    punkt.zweiteKoordinate.clear();
}
}

bool ParseLine(const wxString& zeile, Punkt& punkt)
{
    Leere(punkt);

    const Zeichen* anfang = zeile.wx_str();
    const Zeichen* ende = anfang + zeile.length();
    if (anfang == ende || EnthaeltSprungmarke({anfang, zeile.length()}))
        return false;

    const int code = eingabeFormat;
    const bool ergebnis = IstMapGuideFormat(code) ? ParseMapGuideZeile(anfang, ende, punkt)
                                                  : ParseTabZeile(anfang, ende, LayoutFuer(code), punkt);
    if (!ergebnis)
        Leere(punkt);
    return ergebnis;
}
