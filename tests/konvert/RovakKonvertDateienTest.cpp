// The converter's file handling: reading whole files into lines, creating
// and writing the output, the status text, and failures that lose nothing.

#include "Adressraum.h"
#include "Dateibytes.h"
#include "Sonderdateien.h"
#include "RovakKonvert.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// `bytes` with every byte as the character of the same code: what a line
// read from a file of these bytes holds.
std::wstring JeByteEinZeichen(const std::string& bytes)
{
    std::wstring zeichen;
    for (const unsigned char b : bytes)
        zeichen += static_cast<wchar_t>(b);
    return zeichen;
}

std::vector<std::wstring> JeByteEinZeichen(const std::vector<std::string>& zeilen)
{
    std::vector<std::wstring> ergebnis;
    for (const std::string& z : zeilen)
        ergebnis.push_back(JeByteEinZeichen(z));
    return ergebnis;
}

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

    // Every line of an input file of `bytes`, as GetStatus shows it.
    // GetStatus never shows line 0, so the file read has one line end more
    // in front: from line 1 on, its lines are those of `bytes`.
    std::vector<std::wstring> Zeilen(const std::string& bytes)
    {
        SchreibBytes(Pfad("ein.txt"), "\n" + bytes);
        RovakKonvert k(Pfad("ein.txt"), Pfad("aus.txt"));
        EXPECT_TRUE(k.OpenInput());
        std::vector<std::wstring> zeilen;
        for (int i = 1; i < k.GetInputLineCount(); ++i)
        {
            k.ConvertLine(i);
            zeilen.push_back(k.GetStatus().ToStdWstring());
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
        std::vector<std::string> zeilen;  // every line, the first included
    };
    const std::vector<Fall> faelle = {
        {"CR LF, no end after the last line", "A\r\nB", {"A", "B"}},
        {"LF LF gives an empty line", "A\n\nB\n", {"A", "", "B"}},
        {"lone CRs", "A\rB\r\r", {"A", "B", ""}},
        {"CR CR in the middle", "A\r\rB", {"A", "", "B"}},
        {"LF CR is two ends", "A\n\rB", {"A", "", "B"}},
        {"mixed ends", "A\nB\r\nC\rD", {"A", "B", "C", "D"}},
        {"an empty first line", "\nA", {"", "A"}},
        {"empty file", "", {}},
        {"a single line end", "\r\n", {""}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        SchreibBytes(Pfad("ein.txt"), f.bytes);
        RovakKonvert k(Pfad("ein.txt"), Pfad("aus.txt"));
        ASSERT_TRUE(k.OpenInput());
        EXPECT_EQ(k.GetInputLineCount(), static_cast<int>(f.zeilen.size()));
        EXPECT_EQ(Zeilen(f.bytes), JeByteEinZeichen(f.zeilen));
    }
}

TEST_F(KonvertDateien, NimmtJedesByteUnveraendert)
{
    std::string alle;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            alle += static_cast<char>(b);
    const auto zeilen = Zeilen("\xB0\xE4\n" + alle + "\n");
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], JeByteEinZeichen("\xB0\xE4"));
    EXPECT_EQ(zeilen[1], JeByteEinZeichen(alle));
}

// Valid UTF-8 is no exception: a reader that guesses the encoding would
// take C3 A4 for one "ä", and a file that begins with a byte-order mark for
// UTF-8 throughout. (Line 0, with the mark, shows only in the output: see
// the golden file tests.)
TEST_F(KonvertDateien, NimmtAuchGueltigesUtf8ByteFuerByte)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::vector<std::string> zeilen = {
        bom + "WEGNAME=Mannheim",
        "1\t0:00\t0,0 km\tK\xC3\xA4" "fertal\tA6\tRichtung\t0:00\t(4951234,0852345)",
        "mitten" + bom + "im Text",
    };
    const std::string bytes = zeilen[0] + "\r\n" + zeilen[1] + "\r\n" + zeilen[2] + "\r\n";
    for (const std::string& datei : {bytes, bytes.substr(bom.size())})
    {
        SCOPED_TRACE(datei.compare(0, bom.size(), bom) == 0 ? "with a byte-order mark" : "without");
        SchreibBytes(Pfad("ein.txt"), datei);
        RovakKonvert k(Pfad("ein.txt"), Pfad("aus.txt"));
        ASSERT_TRUE(k.OpenInput());
        ASSERT_EQ(k.GetInputLineCount(), 3);
        for (int i = 1; i < 3; ++i)
        {
            k.ConvertLine(i);
            EXPECT_EQ(k.GetStatus().ToStdWstring(), JeByteEinZeichen(zeilen[static_cast<size_t>(i)]));
        }
    }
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
        EXPECT_TRUE(k.WriteOutput());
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
    EXPECT_TRUE(k.WriteOutput());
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

// Writes refused past a file size limit, as on a full disk: WriteOutput
// says so, and neither a truncated output nor its temporary file is left.
TEST_F(KonvertDateien, SchreibfehlerHinterlaesstKeineHalbeDatei)
{
    wxLogNull stumm;
    std::string eingabe;
    for (int i = 0; i < 4000; ++i)
        eingabe += "a\tb\tc\tPUNKT\te\tf\tg\t(4912345,0812345)\r\n";
    SchreibBytes(Pfad("ein.txt"), eingabe);
    RovakKonvert k(Pfad("ein.txt"), Pfad("aus.txt"));
    ASSERT_TRUE(k.OpenInput());
    ASSERT_TRUE(k.OpenOutput());
    for (int i = 0; i < k.GetInputLineCount(); ++i)
        k.ConvertLine(i);
    k.CloseInput();

    rlimit frei{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &frei));
    rlimit grenze = frei;
    grenze.rlim_cur = 16 * 1024;
    const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &grenze));
    const bool geschrieben = k.WriteOutput();
    EXPECT_EQ(0, setrlimit(RLIMIT_FSIZE, &frei));
    std::signal(SIGXFSZ, altesSignal);

    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(LiesBytes(Pfad("aus.txt")), "");
    wxArrayString dateien;
    wxDir::GetAllFiles(m_ordner, &dateien);
    EXPECT_EQ(2u, dateien.size()) << "a temporary file was left behind";
    EXPECT_EQ(LiesBytes(Pfad("ein.txt")), eingabe);
}

// Neither a FIFO nor a device is a file to read or to replace: the
// converter refuses both without blocking and leaves them as they are.
TEST_F(KonvertDateien, SonderdateienWerdenWederGeoeffnetNochErsetzt)
{
    wxLogNull stumm;
    SchreibBytes(Pfad("ein.txt"), "a\tb\tc\tNAME\te\tf\tg\t(4912345,0812345)\n");
    for (const Sonderfall& f : SONDERFAELLE)
    {
        SCOPED_TRACE(f.name);
        const Sonderdatei d = MacheSonderdateiIn(f, m_ordner);
        if (d.name.empty())
            continue;
        const wxString& sonder = d.name;
        const wxString& fifo = d.fifo;
        const Eintrag vorher = EintragVon(sonder);
        {
            FifoWaechter waechter(fifo);
            RovakKonvert k(Pfad("ein.txt"), sonder);
            ASSERT_TRUE(k.OpenInput());
            EXPECT_FALSE(k.OpenOutput());
            EXPECT_FALSE(waechter.Ende()) << "OpenOutput blocked";
        }
        {
            FifoWaechter waechter(fifo);
            RovakKonvert k(sonder, Pfad("aus.txt"));
            EXPECT_FALSE(k.OpenInput());
            EXPECT_FALSE(waechter.Ende()) << "OpenInput blocked";
        }
        const Eintrag nachher = EintragVon(sonder);
        EXPECT_EQ(vorher.art, nachher.art);
        EXPECT_EQ(vorher.geraet, nachher.geraet);
    }
    EXPECT_FALSE(wxFileExists(Pfad("aus.txt")));
}

// Names up to the file system's limit of 255 bytes are written like short
// ones, and the temporary file does not outlive a failed final rename.
TEST_F(KonvertDateien, LangeNamenUndEinMisslungenesUmbenennen)
{
    wxLogNull stumm;
    const std::string eingabe =
        "a\tb\tc\tEINS\te\tf\tg\t(4912345,0812345)\r\n"
        "a\tb\tc\tZWEI\te\tf\tg\t(4922345,0822345)\r\n";
    const std::string erwartet =
        "DATUM,WGS84,WGS84,0,0,0,0,0\r\n"
        "TP,DMS,08.12345,49.12345,01/01/1999,01:01:00,1\r\n"
        "TP,DMS,08.22345,49.22345,01/01/1999,01:01:00,0\r\n";
    SchreibBytes(Pfad("ein.txt"), eingabe);
    const auto konvertiere = [&](const wxString& ausgabe, const std::function<void()>& vorDemSchreiben) {
        RovakKonvert k(Pfad("ein.txt"), ausgabe);
        EXPECT_TRUE(k.OpenInput());
        EXPECT_TRUE(k.OpenOutput());
        for (int i = 0; i < k.GetInputLineCount(); ++i)
            k.ConvertLine(i);
        k.CloseInput();
        if (vorDemSchreiben)
            vorDemSchreiben();
        return k.WriteOutput();
    };

    for (size_t laenge : {8u, 254u, 255u})
    {
        SCOPED_TRACE(laenge);
        const wxString name = wxString(laenge - 4, 'n') + ".txt";
        EXPECT_TRUE(konvertiere(Pfad(name), {}));
        EXPECT_EQ(erwartet, LiesBytes(Pfad(name)));
        wxRemoveFile(Pfad(name));
    }

    // Relative to the working folder, the temporary file too.
    const wxString vorher = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(m_ordner));
    EXPECT_TRUE(konvertiere("relativ.txt", {}));
    wxSetWorkingDirectory(vorher);
    EXPECT_EQ(erwartet, LiesBytes(Pfad("relativ.txt")));
    wxRemoveFile(Pfad("relativ.txt"));

    // A folder put in the output's place while the run goes on.
    EXPECT_FALSE(konvertiere(Pfad("aus.txt"), [&] {
        ASSERT_TRUE(wxRemoveFile(Pfad("aus.txt")));
        ASSERT_TRUE(wxMkdir(Pfad("aus.txt")));
    }));
    EXPECT_TRUE(wxDirExists(Pfad("aus.txt")));
    wxArrayString dateien;
    wxDir::GetAllFiles(m_ordner, &dateien, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    EXPECT_EQ(1u, dateien.size()) << "a temporary file was left behind: " << dateien.back().fn_str().data();
    EXPECT_EQ(eingabe, LiesBytes(Pfad("ein.txt")));
}

// An input too large for the memory left: OpenInput says false instead of
// ending the program, and gives back what it had taken. Run in a child
// process, whose address space is limited.
TEST_F(KonvertDateien, ZuWenigSpeicherBeimLesenMeldetFalsch)
{
#ifdef ROVAK_SANITIZER
    GTEST_SKIP() << "the sanitizer's shadow memory does not run under an address space limit";
#endif
    const size_t MB = 1024 * 1024;
    const std::string zeile = "a\tb\tc\tNAME\te\tf\tg\t(4912345,0812345)\r\n";
    {
        std::ofstream aus(Pfad("gross.txt").fn_str(), std::ios::binary);
        std::string block;
        while (block.size() < MB)
            block += zeile;
        for (int i = 0; i < 48; ++i)
            aus << block;
    }
    // Room for about four times the file: the lines need more than eight.
    const size_t grenze = Adressraum() + 200 * MB;
    const pid_t kind = fork();
    ASSERT_NE(-1, kind);
    if (kind == 0)
    {
        if (!AdressraumBegrenzen(grenze))
            _exit(10);
        wxLogNull stumm;
        try
        {
            RovakKonvert k(Pfad("gross.txt"), Pfad("aus.txt"));
            if (k.OpenInput())
                _exit(11);
            if (k.GetInputLineCount() != 0)
                _exit(12);
            // What the read had taken is free again.
            try
            {
                std::vector<char> platz(150 * MB, 'x');
                if (platz.back() != 'x')
                    _exit(13);
            }
            catch (const std::bad_alloc&)
            {
                _exit(14);
            }
        }
        catch (...)
        {
            _exit(15);
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(kind, waitpid(kind, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(0, WEXITSTATUS(status)) << "10: no limit, 11: read, 12: lines kept, 13/14: memory not freed, 15: an exception";
    EXPECT_FALSE(wxFileExists(Pfad("aus.txt")));
}
}
