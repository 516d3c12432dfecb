// The converter's file handling: reading whole files into lines, creating
// and writing the output, the status text, and failures that lose nothing.

#include "Adressraum.h"
#include "Dateibytes.h"
#include "LogSammler.h"
#include "Sonderdateien.h"
#include "RovakKonvert.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <iterator>
#include <linux/fs.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/ioctl.h>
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

    // Converts two track points into `ausgabe`, from OpenInput to
    // WriteOutput; `vorDemSchreiben` runs just before WriteOutput.
    bool Konvertiere(const wxString& ausgabe, const std::function<void()>& vorDemSchreiben = {})
    {
        SchreibBytes(Pfad("ein.txt"), ZWEI_PUNKTE);
        RovakKonvert k(Pfad("ein.txt"), ausgabe);
        EXPECT_TRUE(k.OpenInput());
        EXPECT_TRUE(k.OpenOutput());
        for (int i = 0; i < k.GetInputLineCount(); ++i)
            k.ConvertLine(i);
        k.CloseInput();
        if (vorDemSchreiben)
            vorDemSchreiben();
        return k.WriteOutput();
    }

    static const std::string ZWEI_PUNKTE;
    static const std::string ZWEI_PUNKTE_AUS;

    wxString m_ordner;
};

const std::string KonvertDateien::ZWEI_PUNKTE =
    "a\tb\tc\tEINS\te\tf\tg\t(4912345,0812345)\r\n"
    "a\tb\tc\tZWEI\te\tf\tg\t(4922345,0822345)\r\n";
const std::string KonvertDateien::ZWEI_PUNKTE_AUS =
    "DATUM,WGS84,WGS84,0,0,0,0,0\r\n"
    "TP,DMS,08.12345,49.12345,01/01/1999,01:01:00,1\r\n"
    "TP,DMS,08.22345,49.22345,01/01/1999,01:01:00,0\r\n";

// What a folder and the folders in it hold, entry by entry: a file with its
// bytes and permissions, a link with its target, or the kind of anything
// else. Links are not followed.
std::map<std::string, std::string> Eintraege(const wxString& ordner)
{
    std::map<std::string, std::string> eintraege;
    const std::string pfad(ordner.fn_str());
    DIR* d = opendir(pfad.c_str());
    EXPECT_NE(nullptr, d) << pfad;
    if (!d)
        return eintraege;
    while (const dirent* e = readdir(d))
    {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string voll = pfad + "/" + name;
        struct stat st{};
        lstat(voll.c_str(), &st);
        std::string was;
        if (S_ISDIR(st.st_mode))
        {
            was = "folder";
            for (const auto& [unten, art] : Eintraege(wxString(voll)))
                eintraege[name + "/" + unten] = art;
        }
        else if (S_ISREG(st.st_mode))
            was = wxString::Format("file %04o: ", st.st_mode & 07777).ToStdString() + LiesBytes(voll);
        else if (S_ISLNK(st.st_mode))
        {
            char ziel[4096];
            const ssize_t n = readlink(voll.c_str(), ziel, sizeof(ziel));
            was = "link to " + std::string(ziel, n > 0 ? static_cast<size_t>(n) : 0);
        }
        else
            was = wxString::Format("kind %o", st.st_mode & S_IFMT).ToStdString();
        eintraege[name] = was;
    }
    closedir(d);
    return eintraege;
}

// Sets the process's umask for one scope.
class Umask
{
public:
    explicit Umask(mode_t maske) : m_alt(umask(maske)) {}
    ~Umask() { umask(m_alt); }

private:
    mode_t m_alt;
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

// Neither a FIFO, nor a device, nor a socket is a file to read or to
// replace: the converter refuses each without blocking and without trying
// to open it (which the file layer would report), and leaves it as it is.
TEST_F(KonvertDateien, SonderdateienWerdenWederGeoeffnetNochErsetzt)
{
    LogSammler log;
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
        EXPECT_TRUE(log.meldungen.empty()) << log.meldungen.back().fn_str().data();
    }
    EXPECT_FALSE(wxFileExists(Pfad("aus.txt")));
}

// Names up to the file system's limit of 255 bytes are written like short
// ones, and the temporary file does not outlive a failed final rename.
TEST_F(KonvertDateien, LangeNamenUndEinMisslungenesUmbenennen)
{
    wxLogNull stumm;
    for (size_t laenge : {8u, 254u, 255u})
    {
        SCOPED_TRACE(laenge);
        const wxString name = wxString(laenge - 4, 'n') + ".txt";
        EXPECT_TRUE(Konvertiere(Pfad(name)));
        EXPECT_EQ(ZWEI_PUNKTE_AUS, LiesBytes(Pfad(name)));
        wxRemoveFile(Pfad(name));
    }

    // Relative to the working folder, the temporary file too.
    const wxString vorher = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(m_ordner));
    EXPECT_TRUE(Konvertiere("relativ.txt"));
    wxSetWorkingDirectory(vorher);
    EXPECT_EQ(ZWEI_PUNKTE_AUS, LiesBytes(Pfad("relativ.txt")));
    wxRemoveFile(Pfad("relativ.txt"));

    // A folder put in the output's place while the run goes on.
    EXPECT_FALSE(Konvertiere(Pfad("aus.txt"), [&] {
        ASSERT_TRUE(wxRemoveFile(Pfad("aus.txt")));
        ASSERT_TRUE(wxMkdir(Pfad("aus.txt")));
    }));
    EXPECT_TRUE(wxDirExists(Pfad("aus.txt")));
    wxArrayString dateien;
    wxDir::GetAllFiles(m_ordner, &dateien, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    EXPECT_EQ(1u, dateien.size()) << "a temporary file was left behind: " << dateien.back().fn_str().data();
    EXPECT_EQ(ZWEI_PUNKTE, LiesBytes(Pfad("ein.txt")));
}

// Links made in `ordner`: each with its target; "@" in a target stands for
// `ordner`.
using Verweise = std::vector<std::pair<std::string, std::string>>;

void MacheVerweise(const wxString& ordner, const Verweise& verweise)
{
    const std::string basis(ordner.fn_str());
    for (const auto& [name, ziel] : verweise)
    {
        std::string text = ziel;
        if (text[0] == '@')
            text = basis + text.substr(1);
        EXPECT_EQ(0, symlink(text.c_str(), (basis + "/" + name).c_str())) << name;
    }
}

// Through links the route goes to their final target, however each link
// names the next, and the links stay as they were; a target that does not
// exist yet is made there, and nothing else is made anywhere.
TEST_F(KonvertDateien, VerweiseFuehrenZumZielUndBleiben)
{
    struct Fall
    {
        const char* name;
        Verweise verweise;
        std::string ziel;  // where the route goes
        bool vorhanden;    // whether a private file is there already
    };
    const std::vector<Fall> faelle = {
        {"a link to a file beside it", {{"aus.txt", "ziel.txt"}}, "ziel.txt", true},
        {"an absolute link into another folder", {{"aus.txt", "@/anderswo/ziel.txt"}}, "anderswo/ziel.txt", true},
        {"a relative link into another folder", {{"aus.txt", "anderswo/ziel.txt"}}, "anderswo/ziel.txt", true},
        {"a second link counts from its own folder",
         {{"aus.txt", "anderswo/weiter"}, {"anderswo/weiter", "ziel.txt"}},
         "anderswo/ziel.txt",
         true},
        {"a link through a linked folder",
         {{"aus.txt", "umweg/ziel.txt"}, {"umweg", "anderswo"}},
         "anderswo/ziel.txt",
         true},
        {"a link to a file not there yet", {{"aus.txt", "anderswo/neu.txt"}}, "anderswo/neu.txt", false},
        {"a chain to a file not there yet",
         {{"aus.txt", "anderswo/weiter"}, {"anderswo/weiter", "neu.txt"}},
         "anderswo/neu.txt",
         false},
    };
    const Umask maske(022);
    for (size_t i = 0; i < faelle.size(); ++i)
    {
        const Fall& f = faelle[i];
        SCOPED_TRACE(f.name);
        const wxString ordner = Pfad(wxString::Format("fall%d", static_cast<int>(i)));
        ASSERT_TRUE(wxMkdir(ordner));
        ASSERT_TRUE(wxMkdir(ordner + "/anderswo"));
        const wxString ziel = ordner + "/" + wxString(f.ziel);
        if (f.vorhanden)
        {
            SchreibBytes(ziel, "alter Inhalt\r\n");
            ASSERT_EQ(0, chmod(ziel.fn_str(), 0600));
        }
        MacheVerweise(ordner, f.verweise);

        auto erwartet = Eintraege(ordner);
        const std::string modus = f.vorhanden ? "file 0600: " : "file 0644: ";
        EXPECT_TRUE(Konvertiere(ordner + "/aus.txt", [&] {
            erwartet[f.ziel] = modus;
            EXPECT_EQ(erwartet, Eintraege(ordner)) << "after OpenOutput";
        }));
        erwartet[f.ziel] = modus + ZWEI_PUNKTE_AUS;
        EXPECT_EQ(erwartet, Eintraege(ordner));
    }
}

// A link loop, or a link into a folder that is not there, leaves no place
// for a route: OpenOutput refuses it at once, with nothing for the file
// layer to report afterwards, and makes or removes nothing.
TEST_F(KonvertDateien, SchleifenUndVerweiseInsLeereWerdenAbgelehnt)
{
    struct Fall
    {
        const char* name;
        Verweise verweise;
    };
    const std::vector<Fall> faelle = {
        {"a link to itself", {{"aus.txt", "aus.txt"}}},
        {"two links to each other", {{"aus.txt", "zurueck"}, {"zurueck", "aus.txt"}}},
        {"a loop in the target's folder", {{"aus.txt", "kreis/aus.txt"}, {"kreis", "kreis"}}},
        {"a link into a missing folder", {{"aus.txt", "fehlt/aus.txt"}}},
        {"a link to a link into a missing folder", {{"aus.txt", "weiter"}, {"weiter", "@/fehlt/aus.txt"}}},
    };
    for (size_t i = 0; i < faelle.size(); ++i)
    {
        const Fall& f = faelle[i];
        SCOPED_TRACE(f.name);
        const wxString ordner = Pfad(wxString::Format("fall%d", static_cast<int>(i)));
        ASSERT_TRUE(wxMkdir(ordner));
        SchreibBytes(ordner + "/ein.txt", ZWEI_PUNKTE);
        MacheVerweise(ordner, f.verweise);
        const auto vorher = Eintraege(ordner);
        LogSammler log;
        {
            RovakKonvert k(ordner + "/ein.txt", ordner + "/aus.txt");
            ASSERT_TRUE(k.OpenInput());
            EXPECT_FALSE(k.OpenOutput());
        }
        EXPECT_TRUE(log.meldungen.empty()) << log.meldungen.front().fn_str().data();
        EXPECT_EQ(vorher, Eintraege(ordner));
    }
}

// The route takes the place of the file it replaces with that file's
// permissions, from OpenOutput on: a private file stays private, a
// read-only one read-only. A new file gets what the umask leaves of 0666.
TEST_F(KonvertDateien, BehaeltDieRechteDerErsetztenDatei)
{
    struct Fall
    {
        const char* name;
        int vorher;  // -1: no file there
        mode_t maske;
        mode_t nachher;
    };
    const Fall faelle[] = {
        {"private", 0600, 022, 0600},
        {"read-only", 0444, 022, 0444},
        {"for the group", 0640, 077, 0640},
        {"executable", 0755, 077, 0755},
        {"new under 022", -1, 022, 0644},
        {"new under 077", -1, 077, 0600},
        {"new under 002", -1, 002, 0664},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        const wxString name = Pfad("aus.txt");
        unlink(name.fn_str());
        if (f.vorher >= 0)
        {
            SchreibBytes(name, "alter Inhalt\r\n");
            ASSERT_EQ(0, chmod(name.fn_str(), static_cast<mode_t>(f.vorher)));
        }
        const Umask maske(f.maske);
        const std::string modus = wxString::Format("file %04o: ", f.nachher).ToStdString();
        EXPECT_TRUE(Konvertiere(name, [&] { EXPECT_EQ(modus, Eintraege(m_ordner)["aus.txt"]) << "after OpenOutput"; }));
        const std::map<std::string, std::string> erwartet = {{"ein.txt", Eintraege(m_ordner)["ein.txt"]},
                                                             {"aus.txt", modus + ZWEI_PUNKTE_AUS}};
        EXPECT_EQ(erwartet, Eintraege(m_ordner));
    }
}

// Any path the system accepts, up to 4095 bytes, is written, however short
// its last name: the temporary file beside it takes no longer path.
TEST_F(KonvertDateien, JederPfadDenDasSystemNimmtWirdGeschrieben)
{
    struct Fall
    {
        size_t laenge;
        size_t name;
    };
    for (const Fall& f : {Fall{4091, 1}, Fall{4095, 5}, Fall{4095, 255}})
    {
        SCOPED_TRACE(testing::Message() << f.laenge << " bytes, the last name " << f.name);
        const std::string anfang(Pfad(wxString::Format("fall%d-%d", int(f.laenge), int(f.name))).fn_str());
        std::vector<std::string> ordner = {anfang};
        ASSERT_EQ(0, mkdir(anfang.c_str(), 0755));
        // Folders of up to 255 bytes each down to where the name fits.
        for (size_t rest; (rest = f.laenge - f.name - 1 - ordner.back().size()) > 0;)
        {
            const size_t teil = rest <= 256 ? rest - 1 : std::min<size_t>(255, rest - 3);
            ordner.push_back(ordner.back() + "/" + std::string(teil, 'd'));
            ASSERT_EQ(0, mkdir(ordner.back().c_str(), 0755)) << std::strerror(errno);
        }
        const std::string pfad = ordner.back() + "/" + std::string(f.name, 'n');
        ASSERT_EQ(f.laenge, pfad.size());
        {
            wxLogNull stumm;
            EXPECT_TRUE(Konvertiere(wxString(pfad)));
        }
        EXPECT_EQ(ZWEI_PUNKTE_AUS, LiesBytes(pfad));
        EXPECT_EQ(1u, Eintraege(ordner.back()).size()) << "a temporary file was left behind";
        unlink(pfad.c_str());
        for (auto o = ordner.rbegin(); o != ordner.rend(); ++o)
            rmdir(o->c_str());
    }
}

// A bare name is written in the working folder, also where that is on
// another file system than the system's temporary folder: the route passes
// through no other folder.
TEST_F(KonvertDateien, BlosserNameBleibtImArbeitsordner)
{
    char vorlage[] = "/dev/shm/rovakXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(vorlage));
    const wxString arbeit(vorlage);
    struct stat hier{};
    struct stat temp{};
    ASSERT_EQ(0, stat(vorlage, &hier));
    ASSERT_EQ(0, stat(m_ordner.fn_str(), &temp));
    ASSERT_NE(hier.st_dev, temp.st_dev) << "the two folders are on one file system";

    wxString altesTmp;
    const bool hatteTmp = wxGetEnv("TMPDIR", &altesTmp);
    ASSERT_TRUE(wxSetEnv("TMPDIR", m_ordner));
    ASSERT_EQ(m_ordner, wxFileName::GetTempDir());
    const wxString vorher = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(arbeit));
    bool geschrieben = false;
    {
        const Umask maske(022);
        wxLogNull stumm;
        geschrieben = Konvertiere("route.txt");
    }
    wxSetWorkingDirectory(vorher);
    if (hatteTmp)
        wxSetEnv("TMPDIR", altesTmp);
    else
        wxUnsetEnv("TMPDIR");

    EXPECT_TRUE(geschrieben);
    const std::map<std::string, std::string> erwartet = {{"route.txt", "file 0644: " + ZWEI_PUNKTE_AUS}};
    EXPECT_EQ(erwartet, Eintraege(arbeit));
    EXPECT_EQ(1u, Eintraege(m_ordner).size()) << "a file was left in the temporary folder";
    wxFileName::Rmdir(arbeit, wxPATH_RMDIR_RECURSIVE);
}

// Makes a folder one that no file can be made in, for this process too:
// where its permissions do not hold (for root), with the immutable flag.
class Schreibschutz
{
public:
    explicit Schreibschutz(const wxString& ordner) : m_ordner(ordner.fn_str())
    {
        chmod(m_ordner.c_str(), 0555);
        if (access(m_ordner.c_str(), W_OK) == 0)
            m_markiert = Markiere(true);
    }
    ~Schreibschutz()
    {
        if (m_markiert)
            Markiere(false);
        chmod(m_ordner.c_str(), 0755);
    }
    bool Wirkt() const { return access(m_ordner.c_str(), W_OK) != 0; }

private:
    bool Markiere(bool an) const
    {
        const int fd = open(m_ordner.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        bool ok = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = an ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            close(fd);
        return ok;
    }

    std::string m_ordner;
    bool m_markiert = false;
};

// A file that may be written in a folder that may not stays as it is: the
// route cannot take its place, since nothing can be made beside it.
TEST_F(KonvertDateien, DateiImGeschuetztenOrdnerBleibtErhalten)
{
    wxLogNull stumm;
    SchreibBytes(Pfad("ein.txt"), ZWEI_PUNKTE);
    const wxString ordner = Pfad("geschuetzt");
    ASSERT_TRUE(wxMkdir(ordner));
    SchreibBytes(ordner + "/aus.txt", "alter Inhalt\r\n");
    ASSERT_EQ(0, chmod((ordner + "/aus.txt").fn_str(), 0666));
    const Schreibschutz schutz(ordner);
    if (!schutz.Wirkt())
        GTEST_SKIP() << "this system lets the process make files in any folder";
    const auto vorher = Eintraege(ordner);
    RovakKonvert k(Pfad("ein.txt"), ordner + "/aus.txt");
    ASSERT_TRUE(k.OpenInput());
    EXPECT_FALSE(k.OpenOutput());
    EXPECT_EQ(vorher, Eintraege(ordner));
}

// The code a child process ends with when its work lets an exception out.
const int AUSNAHME = 99;

// Runs `arbeit` in a child process of its own, whose memory may run out
// without harm to the tests, and gives the code it ends with: what `arbeit`
// returns, or AUSNAHME. A child ended by a signal fails the test.
int ImKindprozess(const std::function<int()>& arbeit)
{
    const pid_t kind = fork();
    if (kind == 0)
    {
        int ende = AUSNAHME;
        try
        {
            ende = arbeit();
        }
        catch (...)
        {
        }
        _exit(ende);
    }
    int status = 0;
    if (kind == -1 || waitpid(kind, &status, 0) != kind)
    {
        ADD_FAILURE() << "no child process: " << std::strerror(errno);
        return -1;
    }
    if (!WIFEXITED(status))
    {
        ADD_FAILURE() << "the child ended by signal " << WTERMSIG(status);
        return -1;
    }
    return WEXITSTATUS(status);
}

// Memory runs out as the output is written: WriteOutput says false instead
// of ending the program, the output stays as OpenOutput left it, and no
// temporary file is left. Run in a child process, whose address space is
// limited just before the write.
TEST_F(KonvertDateien, ZuWenigSpeicherBeimSchreibenMeldetFalsch)
{
#ifdef ROVAK_SANITIZER
    GTEST_SKIP() << "the sanitizer's shadow memory does not run under an address space limit";
#endif
    std::string eingabe;
    for (int i = 0; i < 4000; ++i)
        eingabe += ZWEI_PUNKTE;
    SchreibBytes(Pfad("ein.txt"), eingabe);
    const int ende = ImKindprozess([&] {
        wxLogNull stumm;
        RovakKonvert k(Pfad("ein.txt"), Pfad("aus.txt"));
        if (!k.OpenInput() || !k.OpenOutput())
            return 10;
        for (int i = 0; i < k.GetInputLineCount(); ++i)
            k.ConvertLine(i);
        k.CloseInput();
        HeapFueller fueller;
        if (!AdressraumBegrenzen(Adressraum()))
            return 11;
        fueller.Fuelle();
        const bool geschrieben = k.WriteOutput();
        AdressraumFreigeben();
        return geschrieben ? 12 : 0;
    });
    EXPECT_EQ(0, ende) << "10: no files, 11: no limit, 12: written, " << AUSNAHME << ": an exception";
    const std::map<std::string, std::string> erwartet = {{"ein.txt", Eintraege(m_ordner)["ein.txt"]},
                                                         {"aus.txt", Eintraege(m_ordner)["aus.txt"]}};
    EXPECT_EQ(erwartet, Eintraege(m_ordner)) << "a temporary file was left behind";
    EXPECT_EQ("", LiesBytes(Pfad("aus.txt")));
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
    // The text takes about eight times the file before the first line is
    // kept; with 200 MB of room the read fails before that, with the others
    // while the lines are collected, about a million of them kept already.
    for (const size_t raum : {200, 480, 560})
    {
        SCOPED_TRACE(testing::Message() << raum << " MB");
        const size_t grenze = Adressraum() + raum * MB;
        const int ende = ImKindprozess([&] {
            if (!AdressraumBegrenzen(grenze))
                return 10;
            wxLogNull stumm;
            RovakKonvert k(Pfad("gross.txt"), Pfad("aus.txt"));
            if (k.OpenInput())
                return 11;
            if (k.GetInputLineCount() != 0)
                return 12;
            // What the read had taken is free again.
            try
            {
                std::vector<char> platz(150 * MB, 'x');
                if (platz.back() != 'x')
                    return 13;
            }
            catch (const std::bad_alloc&)
            {
                return 14;
            }
            return 0;
        });
        EXPECT_EQ(0, ende) << "10: no limit, 11: read, 12: lines kept, 13/14: memory not freed, " << AUSNAHME
                           << ": an exception";
    }
    EXPECT_FALSE(wxFileExists(Pfad("aus.txt")));
}
}
