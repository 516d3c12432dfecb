// Feeds arbitrary bytes to the converter as a route description. Byte 0
// chooses the input format code, byte 1 the kind of output and the waypoints
// per route; the rest is the input file. Every run must write a file that
// Latin-1 can hold (a character above 0xFF would make the write fail and
// leave it empty) made of the five kinds of output line.

#include "Ausgabezeilen.h"
#include "Einstellungen.h"
#include "ParseLine.h"
#include "RovakKonvert.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/textfile.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
const int codes[] = {0, 1, 2, 3, 4, 5, -1, 6};
const int arten[] = {AUSGABE_ROUTE, AUSGABE_TRACK, AUSGABE_WEGEPUNKTE, 3};
const std::int32_t wegepunkte[] = {25, 3, 2, 1, 0, -1, -25, INT32_MIN, INT32_MAX};

wxString ordner;

// Any error the toolkit's file layer logs is a finding.
class AbbruchLog : public wxLog
{
protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
        {
            std::fprintf(stderr, "logged: %s\n", msg.utf8_str().data());
            std::abort();
        }
    }
};

void Pruefe(bool bedingung, const char* was)
{
    if (!bedingung)
    {
        std::fprintf(stderr, "check failed: %s\n", was);
        std::abort();
    }
}

bool HoechstensFF(const wxString& text)
{
    for (wxUniChar c : text)
    {
        if (c.GetValue() > 0xFF)
            return false;
    }
    return true;
}

void EntferneOrdner()
{
    wxFileName::Rmdir(ordner, wxPATH_RMDIR_RECURSIVE);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!wxInitialize())
        std::abort();
    delete wxLog::SetActiveTarget(new AbbruchLog);
    ordner = wxFileName::CreateTempFileName("rovak-fuzz");
    wxRemoveFile(ordner);
    Pruefe(wxMkdir(ordner), "temporary folder");
    std::atexit(EntferneOrdner);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, size_t groesse)
{
    if (groesse < 2)
        return 0;
    eingabeFormat = codes[daten[0] % std::size(codes)];
    ausgabeFormat = arten[daten[1] % std::size(arten)];
    wegepunkteProRoute = wegepunkte[(daten[1] / std::size(arten)) % std::size(wegepunkte)];

    const wxString ein = ordner + "/ein.txt";
    const wxString aus = ordner + "/aus.txt";
    {
        std::ofstream datei(ein.fn_str(), std::ios::binary | std::ios::trunc);
        datei.write(reinterpret_cast<const char*>(daten + 2), static_cast<std::streamsize>(groesse - 2));
    }

    // The lines on their own: a point has both coordinates, a name of at
    // most 16 characters, and output lines that Latin-1 can hold.
    wxTextFile eingabe;
    Pruefe(eingabe.Open(ein, wxConvISO8859_1), "reading the input");
    bool punktGefunden = false;
    Punkt punkt;
    const wxString& kennung = KoordinatenKennung(eingabeFormat);
    for (size_t i = 0; i < eingabe.GetLineCount(); ++i)
    {
        if (!ParseLine(eingabe.GetLine(i), punkt))
            continue;
        punktGefunden = true;
        Pruefe(!punkt.ersteKoordinate.empty() && !punkt.zweiteKoordinate.empty(), "coordinates not empty");
        Pruefe(punkt.name.length() <= 16, "name of at most 16 characters");
        Pruefe(HoechstensFF(RpZeile(kennung, 1, punkt)) && HoechstensFF(TpZeile(kennung, punkt, true)) &&
                   HoechstensFF(WpZeile(kennung, 1, punkt)),
               "output lines within Latin-1");
    }

    RovakKonvert konvert(ein, aus);
    Pruefe(konvert.OpenInput(), "OpenInput");
    Pruefe(konvert.OpenOutput(), "OpenOutput");
    Pruefe(static_cast<size_t>(konvert.GetInputLineCount()) == eingabe.GetLineCount(), "line count");
    for (int i = 0; i < konvert.GetInputLineCount(); ++i)
    {
        Pruefe(HoechstensFF(konvert.GetStatus()), "status text within Latin-1");
        konvert.ConvertLine(i);
    }
    konvert.CloseInput();
    konvert.WriteOutput();

    std::ifstream datei(aus.fn_str(), std::ios::binary);
    const std::string ausgabe((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    const bool schreibt = punktGefunden && ausgabeFormat >= AUSGABE_ROUTE && ausgabeFormat <= AUSGABE_WEGEPUNKTE;
    Pruefe(ausgabe.empty() != schreibt, "output written exactly when a point reached it");
    for (size_t anfang = 0; anfang < ausgabe.size();)
    {
        const size_t ende = ausgabe.find("\r\n", anfang);
        Pruefe(ende != std::string::npos, "every line ends in CR LF");
        const std::string art = ausgabe.substr(anfang, 3);
        Pruefe(art == "DAT" || art == "RN," || art == "RP," || art == "TP," || art == "WP,", "known kind of line");
        anfang = ende + 2;
    }
    return 0;
}
