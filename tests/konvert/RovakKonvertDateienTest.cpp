// The converter's file handling: reading whole files into lines, creating
// and writing the output, the status text, and failures that lose nothing.

#include "Dateibytes.h"
#include "RovakKonvert.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// A fresh folder per test, removed afterwards.
class KonvertDateien : public testing::Test
{
protected:
    void SetUp() override
    {
        m_ordner = wxFileName::CreateTempFileName("rovak");
        wxRemoveFile(m_ordner);
        ASSERT_TRUE(wxMkdir(m_ordner));
        eingabeFormat = FORMAT_REISEPLANER_602;
        ausgabeFormat = AUSGABE_TRACK;
        wegepunkteProRoute = 25;
    }
    void TearDown() override { wxFileName::Rmdir(m_ordner, wxPATH_RMDIR_RECURSIVE); }

    wxString Pfad(const wxString& name) const { return m_ordner + "/" + name; }

    // Reads `bytes` as an input file and returns its lines as byte strings.
    std::vector<std::string> Zeilen(const std::string& bytes)
    {
        SchreibBytes(Pfad("ein.txt"), bytes);
        RovakKonvert k(Pfad("ein.txt"), Pfad("aus.txt"));
        EXPECT_TRUE(k.OpenInput());
        std::vector<std::string> zeilen;
        for (int i = 0; i < k.GetInputLineCount(); ++i)
        {
            k.ConvertLine(i);
            if (i == 0)
                continue;  // line 0 is never a status text
            zeilen.push_back(std::string(k.GetStatus().mb_str(wxConvISO8859_1)));
        }
        return zeilen;
    }

    wxString m_ordner;
};

TEST_F(KonvertDateien, ZerlegtJedeArtVonZeilenende)
{
    struct Fall
    {
        const char* name;
        std::string bytes;
        int anzahl;
        std::vector<std::string> abZeile1;  // lines 1.. as GetStatus shows them
    };
    const std::vector<Fall> faelle = {
        {"CR LF, no end after the last line", "A\r\nB", 2, {"B"}},
        {"LF LF gives an empty line", "A\n\nB\n", 3, {"", "B"}},
        {"lone CRs", "A\rB\r\r", 3, {"B", ""}},
        {"CR CR in the middle", "A\r\rB", 3, {"", "B"}},
        {"mixed ends", "A\nB\r\nC\rD", 4, {"B", "C", "D"}},
        {"empty file", "", 0, {}},
        {"a single line end", "\r\n", 1, {}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        SchreibBytes(Pfad("ein.txt"), f.bytes);
        RovakKonvert k(Pfad("ein.txt"), Pfad("aus.txt"));
        ASSERT_TRUE(k.OpenInput());
        EXPECT_EQ(k.GetInputLineCount(), f.anzahl);
        EXPECT_EQ(Zeilen(f.bytes), f.abZeile1);
    }
}

TEST_F(KonvertDateien, NimmtJedesByteUnveraendert)
{
    std::string alle;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            alle += static_cast<char>(b);
    const auto zeilen = Zeilen("x\n\xB0\xE4\n" + alle + "\n");
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], "\xB0\xE4");
    EXPECT_EQ(zeilen[1], alle);

    RovakKonvert k(Pfad("ein.txt"), Pfad("aus.txt"));
    ASSERT_TRUE(k.OpenInput());
    k.ConvertLine(1);
    const wxString status = k.GetStatus();
    ASSERT_EQ(status.length(), 2u);
    EXPECT_EQ(static_cast<unsigned>(status[0].GetValue()), 0xB0u);
    EXPECT_EQ(static_cast<unsigned>(status[1].GetValue()), 0xE4u);
}

TEST_F(KonvertDateien, StatusZeigtDieZuletztUebergebeneZeile)
{
    SchreibBytes(Pfad("ein.txt"), "null\neins\nzwei\ndrei\nvier\nfuenf\n");
    RovakKonvert k(Pfad("ein.txt"), Pfad("aus.txt"));
    ASSERT_TRUE(k.OpenInput());
    EXPECT_EQ(k.GetStatus(), "");
    k.ConvertLine(0);
    EXPECT_EQ(k.GetStatus(), "");
    k.ConvertLine(1);
    EXPECT_EQ(k.GetStatus(), "eins");
    k.ConvertLine(5);
    EXPECT_EQ(k.GetStatus(), "fuenf");
}

TEST_F(KonvertDateien, ErsetztVorhandeneAusgabeUndSchreibtCrLf)
{
    SchreibBytes(Pfad("aus.txt"), "alter Inhalt\n");
    SchreibBytes(Pfad("ein.txt"), "");
    {
        // Nothing converted: the old file is gone and the new one empty.
        RovakKonvert k(Pfad("ein.txt"), Pfad("aus.txt"));
        ASSERT_TRUE(k.OpenInput());
        ASSERT_TRUE(k.OpenOutput());
        EXPECT_TRUE(wxFileExists(Pfad("aus.txt")));
        EXPECT_EQ(LiesBytes(Pfad("aus.txt")), "");
        EXPECT_EQ(k.GetInputLineCount(), 0);
        k.CloseInput();
        k.WriteOutput();
        EXPECT_EQ(LiesBytes(Pfad("aus.txt")), "");
    }
    {
        // Released before WriteOutput: the output stays empty.
        SchreibBytes(Pfad("aus.txt"), "alter Inhalt\n");
        RovakKonvert k(Pfad("ein.txt"), Pfad("aus.txt"));
        ASSERT_TRUE(k.OpenInput());
        ASSERT_TRUE(k.OpenOutput());
    }
    EXPECT_EQ(LiesBytes(Pfad("aus.txt")), "");
}

TEST_F(KonvertDateien, AusgabeUeberAnderenPfadZurEingabeLiestAllesZuerst)
{
    // Three track points; the output name reaches the input file via "./".
    const std::string eingabe =
        "a\tb\tc\tEINS\te\tf\tg\t(4912345,0812345)\r\n"
        "a\tb\tc\tZWEI\te\tf\tg\t(4922345,0822345)\r\n"
        "a\tb\tc\tDREI\te\tf\tg\t(4932345,0832345)\r\n";
    SchreibBytes(Pfad("ein.txt"), eingabe);
    ausgabeFormat = AUSGABE_TRACK;
    eingabeFormat = FORMAT_REISEPLANER_602;
    RovakKonvert k(Pfad("ein.txt"), m_ordner + "/./ein.txt");
    ASSERT_TRUE(k.OpenInput());
    ASSERT_TRUE(k.OpenOutput());
    ASSERT_EQ(k.GetInputLineCount(), 3);
    for (int i = 0; i < 3; ++i)
        k.ConvertLine(i);
    k.CloseInput();
    k.WriteOutput();
    EXPECT_EQ(LiesBytes(Pfad("ein.txt")),
              "DATUM,WGS84,WGS84,0,0,0,0,0\r\n"
              "TP,DMS,08.12345,49.12345,01/01/1999,01:01:00,1\r\n"
              "TP,DMS,08.22345,49.22345,01/01/1999,01:01:00,0\r\n"
              "TP,DMS,08.32345,49.32345,01/01/1999,01:01:00,0\r\n");
}

TEST_F(KonvertDateien, FehlschlaegeMeldenFalschUndVerlierenNichts)
{
    wxLogNull stumm;
    const std::string inhalt = "a\tb\tc\tNAME\te\tf\tg\t(4912345,0812345)\n";
    SchreibBytes(Pfad("ein.txt"), inhalt);
    ASSERT_TRUE(wxMkdir(Pfad("ordner")));

    {
        RovakKonvert k(Pfad("fehlt.txt"), Pfad("aus.txt"));
        EXPECT_FALSE(k.OpenInput());
    }
    {
        RovakKonvert k(Pfad("ordner"), Pfad("aus.txt"));
        EXPECT_FALSE(k.OpenInput());
    }
    {
        RovakKonvert k(Pfad("ein.txt"), Pfad("gibtsnicht/aus.txt"));
        ASSERT_TRUE(k.OpenInput());
        EXPECT_FALSE(k.OpenOutput());
    }
    {
        RovakKonvert k(Pfad("ein.txt"), Pfad("ordner"));
        ASSERT_TRUE(k.OpenInput());
        EXPECT_FALSE(k.OpenOutput());
        EXPECT_TRUE(wxDirExists(Pfad("ordner")));
    }
    EXPECT_FALSE(wxFileExists(Pfad("aus.txt")));
    EXPECT_EQ(LiesBytes(Pfad("ein.txt")), inhalt);
}
}
