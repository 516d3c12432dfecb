/*
 * Builds each line of the output text from a Punkt. RP, TP and WP lines share a start: the kind,
 * the coordinate tag and, for RP and WP, a padded point number, followed by the second coordinate
 * and then the first. The fixed texts are function-local statics, so each call returns the same
 * string without building it again.
 */
#include "Ausgabezeilen.h"

#include "Einstellungen.h"
#include "Textbauer.h"

namespace
{
const wxString& Zeitstempel()
{
    // Written into every TP and WP line; the commas at both ends separate it from the coordinates
    // before it and from the name or flag after it.
    static const wxString text(L",01/01/1999,01:01:00,");
    return text;
}

// Field 1 and the coordinate tag.
void Anfang(Textbauer& zeile, const wchar_t* art, const wxString& kennung, const Punkt& punkt)
{
    zeile.Reserviere(3 + kennung.length() + 12 + punkt.zweiteKoordinate.length() + 1 +
                     punkt.ersteKoordinate.length() + Zeitstempel().length() + punkt.name.length());
    zeile.Text(art).Text(kennung);
}

// The two coordinates, the second first.
void Koordinaten(Textbauer& zeile, const Punkt& punkt)
{
    zeile.Text(punkt.zweiteKoordinate).Zeichen(',').Text(punkt.ersteKoordinate);
}

// RP and WP lines: the point number with "%0005d," (at least five digits,
// a longer number whole) stands before the coordinates.
void NummerierterAnfang(Textbauer& zeile, const wchar_t* art, const wxString& kennung, int punktNummer,
                        const Punkt& punkt)
{
    Anfang(zeile, art, kennung, punkt);
    // Point 7 gives "00007,", and 123456 is written whole as "123456,".
    zeile.Ganzzahl(punktNummer, 5).Zeichen(',');
    Koordinaten(zeile, punkt);
}
}

const wxString& KoordinatenKennung(int eingabeFormat)
{
    static const wxString dm(L"DM,");
    static const wxString dms(L"DMS,");
    return eingabeFormat == FORMAT_MAPGUIDE_6 ? dm : dms;
}

bool IstGueltigerPunkt(const Punkt& punkt)
{
    // The tab parser gives "." for a coordinate with no characters left, which has length 1 and is
    // refused here.
    return punkt.ersteKoordinate.length() > 1 && punkt.zweiteKoordinate.length() > 1;
}

const wxString& DatumZeile()
{
    static const wxString zeile(L"DATUM,WGS84,WGS84,0,0,0,0,0");
    return zeile;
}

wxString RnZeile(int routenNummer)
{
    Textbauer zeile;
    // Route 3 gives "RN,3,R3".
    zeile.Text(L"RN,").Ganzzahl(routenNummer, 0).Text(L",R").Ganzzahl(routenNummer, 0);
    return zeile.Ergebnis();
}

wxString RpZeile(const wxString& kennung, int punktNummer, const Punkt& punkt)
{
    Textbauer zeile;
    NummerierterAnfang(zeile, L"RP,", kennung, punktNummer, punkt);
    // The three commas around two empty fields put the name where a WP line has it after the
    // timestamp's two fields.
    zeile.Text(L",,,").Text(punkt.name);
    return zeile.Ergebnis();
}

wxString TpZeile(const wxString& kennung, const Punkt& punkt, bool ersterTrackpunkt)
{
    Textbauer zeile;
    Anfang(zeile, L"TP,", kennung, punkt);
    Koordinaten(zeile, punkt);
    zeile.Text(Zeitstempel()).Zeichen(ersterTrackpunkt ? '1' : '0');
    return zeile.Ergebnis();
}

wxString WpZeile(const wxString& kennung, int punktNummer, const Punkt& punkt)
{
    Textbauer zeile;
    NummerierterAnfang(zeile, L"WP,", kennung, punktNummer, punkt);
    zeile.Text(Zeitstempel()).Text(punkt.name);
    return zeile.Ergebnis();
}
