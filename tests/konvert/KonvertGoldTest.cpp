// Whole conversions on files: each case converts an input file under
// tests/data/konvert with the given settings and compares the output file
// byte for byte with the expected one, CR LF line ends included.

#include "Dateibytes.h"
#include "RovakKonvert.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace
{
wxString Datendatei(const char* name)
{
    return wxString(ROVAK_TEST_DATA "/konvert/") + name;
}

struct Fall
{
    const char* name;
    const char* eingabe;
    const char* erwartet;
    int eingabeFormat;
    int ausgabeFormat;
    std::int32_t wegepunkteProRoute;
};

void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

// A fresh folder for the output. Settings are program-wide, so the previous
// values go back afterwards.
class KonvertOrdner : public testing::Test
{
protected:
    void SetUp() override
    {
        m_ordner = wxFileName::CreateTempFileName("rovak");
        wxRemoveFile(m_ordner);
        ASSERT_TRUE(wxMkdir(m_ordner));
    }
    void TearDown() override
    {
        eingabeFormat = m_altesEingabeFormat;
        ausgabeFormat = m_altesAusgabeFormat;
        wegepunkteProRoute = m_alteWegepunkte;
        wxFileName::Rmdir(m_ordner, wxPATH_RMDIR_RECURSIVE);
    }

    wxString m_ordner;
    const int m_altesEingabeFormat = eingabeFormat;
    const int m_altesAusgabeFormat = ausgabeFormat;
    const std::int32_t m_alteWegepunkte = wegepunkteProRoute;
};

class KonvertGold : public KonvertOrdner, public testing::WithParamInterface<Fall>
{
};

TEST_P(KonvertGold, SchreibtDieErwartetenBytes)
{
    const Fall& fall = GetParam();
    eingabeFormat = fall.eingabeFormat;
    ausgabeFormat = fall.ausgabeFormat;
    wegepunkteProRoute = fall.wegepunkteProRoute;
    const wxString ausgabe = m_ordner + "/ausgabe.txt";

    RovakKonvert konvert(Datendatei(fall.eingabe), ausgabe);
    ASSERT_TRUE(konvert.OpenInput());
    ASSERT_TRUE(konvert.OpenOutput());
    const int zeilen = konvert.GetInputLineCount();
    ASSERT_GT(zeilen, 0);
    for (int i = 0; i < zeilen; ++i)
        konvert.ConvertLine(i);
    konvert.CloseInput();
    konvert.WriteOutput();

    ASSERT_TRUE(wxFileExists(Datendatei(fall.erwartet)));
    EXPECT_EQ(LiesBytes(ausgabe), LiesBytes(Datendatei(fall.erwartet)));
}

// A line that gives no point still becomes the status line, and adds nothing.
TEST_F(KonvertOrdner, VerworfeneZeileWirdStatus)
{
    eingabeFormat = FORMAT_REISEPLANER_602;
    ausgabeFormat = AUSGABE_TRACK;
    const wxString ausgabe = m_ordner + "/ausgabe.txt";
    RovakKonvert konvert(Datendatei("beispiel-eingabe.txt"), ausgabe);
    ASSERT_TRUE(konvert.OpenInput());
    ASSERT_TRUE(konvert.OpenOutput());
    konvert.ConvertLine(8);  // "Entfernung=..."
    EXPECT_EQ(konvert.GetStatus(), "Entfernung=70,2 km");
    konvert.ConvertLine(7);  // empty
    EXPECT_EQ(konvert.GetStatus(), "");
    konvert.CloseInput();
    konvert.WriteOutput();
    EXPECT_EQ(LiesBytes(ausgabe), "");
}

constexpr int ROUTE = AUSGABE_ROUTE;
constexpr int TRACK = AUSGABE_TRACK;
constexpr int WEGEPUNKTE = AUSGABE_WEGEPUNKTE;

// clang-format off
const Fall faelle[] = {
    // Parsing: every line format, the coordinate field edge cases, names.
    {"Code0",                "code0-eingabe.txt",  "code0-erwartet.txt",            0, WEGEPUNKTE, 25},
    {"Code1",                "code1-eingabe.txt",  "code1-erwartet.txt",            1, WEGEPUNKTE, 25},
    {"Code2Wegepunkte",      "code2-eingabe.txt",  "code2-wegepunkte-erwartet.txt", 2, WEGEPUNKTE, 25},
    {"Code2Route",           "code2-eingabe.txt",  "code2-route-erwartet.txt",      2, ROUTE,      25},
    {"Code3Route",           "code3-eingabe.txt",  "code3-route-erwartet.txt",      3, ROUTE,      25},
    {"Code4",                "code4-eingabe.txt",  "code4-erwartet.txt",            4, WEGEPUNKTE, 25},
    {"Code5",                "code5-eingabe.txt",  "code5-erwartet.txt",            5, WEGEPUNKTE, 25},
    // The five points of the worked example in all kinds of output.
    {"BeispielRoute",        "beispiel-eingabe.txt", "beispiel-route-erwartet.txt",      1, ROUTE,      3},
    {"BeispielTrack",        "beispiel-eingabe.txt", "beispiel-track-erwartet.txt",      1, TRACK,      3},
    {"BeispielWegepunkte",   "beispiel-eingabe.txt", "beispiel-wegepunkte-erwartet.txt", 1, WEGEPUNKTE, 3},
    {"BeispielAusgabe3",     "beispiel-eingabe.txt", "leer-erwartet.txt",                1, 3,          3},
    {"BeispielAusgabeMinus1","beispiel-eingabe.txt", "leer-erwartet.txt",                1, -1,         3},
    {"P3ZuerstTrack",        "p3-zuerst-eingabe.txt", "p3-zuerst-track-erwartet.txt",    1, TRACK,      3},
    // Valid UTF-8 is read byte by byte as well: C3 A4 are two characters and
    // no umlaut, the cut to 16 may split a sequence, and a byte-order mark
    // stays part of the first line.
    {"Utf8Wegepunkte",       "utf8-eingabe.txt",          "utf8-wegepunkte-erwartet.txt",          1, WEGEPUNKTE, 25},
    {"Utf8MitBomMapGuide",   "utf8-mapguide-eingabe.txt", "utf8-mapguide-wegepunkte-erwartet.txt", 2, WEGEPUNKTE, 25},
    // Points that are not valid: first, in between, after the last split.
    {"UngueltigRoute",       "ungueltig-eingabe.txt", "ungueltig-route-erwartet.txt",      1, ROUTE,      3},
    {"UngueltigTrack",       "ungueltig-eingabe.txt", "ungueltig-track-erwartet.txt",      1, TRACK,      3},
    {"UngueltigWegepunkte",  "ungueltig-eingabe.txt", "ungueltig-wegepunkte-erwartet.txt", 1, WEGEPUNKTE, 3},
    {"NurUngueltigRoute",    "nur-ungueltig-eingabe.txt", "nur-ungueltig-route-erwartet.txt", 1, ROUTE,      3},
    {"NurUngueltigTrack",    "nur-ungueltig-eingabe.txt", "nur-ungueltig-track-erwartet.txt", 1, TRACK,      3},
    {"NurUngueltigWegepunkte","nur-ungueltig-eingabe.txt", "nur-ungueltig-track-erwartet.txt", 1, WEGEPUNKTE, 3},
    // Route split and route limit over 500 valid points.
    {"Routen25",             "routen-eingabe.txt", "routen-25-erwartet.txt", 1, ROUTE, 25},
    {"RoutenMinus25",        "routen-eingabe.txt", "routen-25-erwartet.txt", 1, ROUTE, -25},
    {"Routen3",              "routen-eingabe.txt", "routen-3-erwartet.txt",  1, ROUTE, 3},
    {"Routen2",              "routen-eingabe.txt", "routen-2-erwartet.txt",  1, ROUTE, 2},
    {"Routen1",              "routen-eingabe.txt", "routen-1-erwartet.txt",  1, ROUTE, 1},
    {"Routen0",              "routen-eingabe.txt", "routen-1-erwartet.txt",  1, ROUTE, 0},
    {"RoutenMinus1",         "routen-eingabe.txt", "routen-1-erwartet.txt",  1, ROUTE, -1},
    {"RoutenKleinsterWert",  "routen-eingabe.txt", "routen-1-erwartet.txt",  1, ROUTE, INT32_MIN},
    {"RoutenGroessterWert",  "routen-eingabe.txt", "routen-1-erwartet.txt",  1, ROUTE, INT32_MAX},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Dateien, KonvertGold, testing::ValuesIn(faelle),
                         [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });
}
