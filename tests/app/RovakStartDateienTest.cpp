// The Start command over files a Linux desktop has besides plain ones: FIFOs,
// devices and sockets, links, private files, names of the file system's
// full length, and an input too large for the memory the process may take.

#include "Adressraum.h"
#include "Dateibytes.h"
#include "HauptfensterTest.h"
#include "RovakFrameZugriff.h"
#include "Sonderdateien.h"

#include "Einstellungen.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/weakref.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
using Z = RovakFrameZugriff;

const wxString DATEN = wxS(ROVAK_TEST_DATA "/app/");
const wchar_t* const AUSGABE_OEFFNEN = L"Kann die Ausgabedatei nicht öffnen";
const wchar_t* const AUSGABE_SCHREIBEN = L"Kann die Ausgabedatei nicht schreiben";
const wchar_t* const EINGABE_OEFFNEN = L"Kann die Eingabedatei nicht öffnen";

// The files in `ordner` and below, hidden ones included.
size_t DateienIn(const wxString& ordner)
{
    wxArrayString dateien;
    wxDir::GetAllFiles(ordner, &dateien, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    return dateien.size();
}

class StartDateienTest : public HauptfensterTest
{
protected:
    WizardTreiber::Ende Lauf(const StartEingaben& e, const std::function<void()>& vorFertig = {})
    {
        return Start([&](WizardTreiber& t) { FuelleWizard(t, e, vorFertig); });
    }

    size_t Dateien() const { return DateienIn(m_ordner.Pfad()); }
};

// Named as the output, a FIFO or a device brings the overwrite question;
// after Yes the run refuses it, without blocking, and it stays as it was.
// As the input it ends the run without a word, as a missing file does.
TEST_F(StartDateienTest, FifosAndDevicesAreNeitherReadNorReplaced)
{
    const wxString eingabe = m_ordner / wxS("route.txt");
    ASSERT_TRUE(wxCopyFile(DATEN + "reiseplaner602.txt", eingabe));
    for (const Sonderfall& f : SONDERFAELLE)
    {
        SCOPED_TRACE(f.name);
        const Sonderdatei d = MacheSonderdateiIn(f, m_ordner.Pfad());
        if (d.name.empty())
            continue;
        const wxString& sonder = d.name;
        const wxString& fifo = d.fifo;
        const Eintrag vorher = EintragVon(sonder);
        const size_t dateien = Dateien();
        {
            FifoWaechter waechter(fifo);
            BoxInfo frage;
            BoxInfo box;
            WizardTreiber::Ende ende = WizardTreiber::Ende::NieGelaufen;
            wxTEST_DIALOG(ende = Lauf({eingabe, PLANER_REISEPLANER_602, ART_TRACK, wxS("25"), sonder}),
                          ExpectBox(wxID_YES, &frage), ExpectBox(wxID_OK, &box));
            EXPECT_FALSE(waechter.Ende()) << "the run blocked on the output";
            EXPECT_EQ(WizardTreiber::Ende::Fertig, ende);
            EXPECT_EQ(U8(L"Eine Datei mit diesem Namen existiert bereits\n"
                         L"Soll diese Datei wirklich überschrieben werden?"),
                      U8(frage.message));
            PruefeFehlerbox(box, AUSGABE_OEFFNEN, m_frame);
            EXPECT_EQ(Z::Gauge(*m_frame), nullptr);
        }
        {
            // The guard against unexpected boxes fails the test on any box.
            FifoWaechter waechter(fifo);
            const auto ende =
                Lauf({sonder, PLANER_REISEPLANER_602, ART_TRACK, wxS("25"), m_ordner / wxS("aus.txt")});
            EXPECT_FALSE(waechter.Ende()) << "the run blocked on the input";
            EXPECT_EQ(WizardTreiber::Ende::Fertig, ende);
            EXPECT_EQ(Z::Gauge(*m_frame), nullptr);
            EXPECT_FALSE(wxFileExists(m_ordner / wxS("aus.txt")));
        }
        const Eintrag nachher = EintragVon(sonder);
        EXPECT_EQ(vorher.art, nachher.art);
        EXPECT_EQ(vorher.geraet, nachher.geraet);
        EXPECT_EQ(dateien, Dateien()) << "a file was left in the folder";
    }
    EXPECT_EQ(LiesBytes(DATEN + "reiseplaner602.txt"), LiesBytes(eingabe));
}

// Any name the file system takes is written, up to its 255 bytes.
TEST_F(StartDateienTest, TheLongestNameIsWrittenLikeAShortOne)
{
    const wxString ausgabe = m_ordner / (wxString(251, 'n') + wxS(".txt"));
    EXPECT_EQ(WizardTreiber::Ende::Fertig,
              Lauf({DATEN + "reiseplaner602.txt", PLANER_REISEPLANER_602, ART_TRACK, wxS("25"), ausgabe}));
    EXPECT_EQ(LiesBytes(DATEN + "reiseplaner602-track.txt"), LiesBytes(ausgabe));
    EXPECT_EQ(1u, Dateien());
}

// Named as the output, a link to a private file, or the private file
// itself: after the overwrite question the route goes where the name
// leads, the link stays a link, and the file stays private.
TEST_F(StartDateienTest, ALinkAndAPrivateFileAreReplacedWhereTheyLead)
{
    const wxString ziel = m_ordner / wxS("privat.txt");
    for (const bool verweis : {false, true})
    {
        SCOPED_TRACE(verweis ? "a link to a private file" : "a private file");
        SchreibBytes(ziel, "alter Inhalt\r\n");
        ASSERT_EQ(0, chmod(ziel.fn_str(), 0600));
        const wxString ausgabe = verweis ? m_ordner / wxS("verweis.txt") : ziel;
        if (verweis)
        {
            ASSERT_EQ(0, symlink("privat.txt", ausgabe.fn_str()));
        }

        BoxInfo frage;
        WizardTreiber::Ende ende = WizardTreiber::Ende::NieGelaufen;
        wxTEST_DIALOG(ende = Lauf({DATEN + "reiseplaner602.txt", PLANER_REISEPLANER_602, ART_TRACK, wxS("25"),
                                   ausgabe}),
                      ExpectBox(wxID_YES, &frage));
        // A report of the file layer would come up now, and fail the test.
        wxLog::FlushActive();
        EXPECT_EQ(WizardTreiber::Ende::Fertig, ende);
        EXPECT_EQ(U8(L"Eine Datei mit diesem Namen existiert bereits\n"
                     L"Soll diese Datei wirklich überschrieben werden?"),
                  U8(frage.message));
        EXPECT_NE(Z::Gauge(*m_frame), nullptr);

        EXPECT_EQ(LiesBytes(DATEN + "reiseplaner602-track.txt"), LiesBytes(ziel));
        struct stat st{};
        ASSERT_EQ(0, lstat(ziel.fn_str(), &st));
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(0600u, st.st_mode & 07777);
        if (verweis)
        {
            char text[64] = {};
            EXPECT_EQ(10, readlink(ausgabe.fn_str(), text, sizeof(text) - 1)) << "the link was replaced";
            EXPECT_STREQ("privat.txt", text);
        }
        EXPECT_EQ(verweis ? 2u : 1u, Dateien()) << "a file was left in the folder";
        if (verweis)
            wxRemoveFile(ausgabe);
    }
}

// A link loop, or a link into a folder that is not there, named as the
// output: after the overwrite question one box says the output cannot be
// opened, nothing follows it, and nothing is made or removed.
TEST_F(StartDateienTest, ALinkLeadingNowhereGetsOneBox)
{
    const wxString eingabe = m_ordner / wxS("route.txt");
    ASSERT_TRUE(wxCopyFile(DATEN + "reiseplaner602.txt", eingabe));
    const wxString ausgabe = m_ordner / wxS("aus.txt");
    for (const char* ziel : {"aus.txt", "fehlt/aus.txt"})
    {
        SCOPED_TRACE(ziel);
        ASSERT_EQ(0, symlink(ziel, ausgabe.fn_str()));
        BoxInfo box;
        WizardTreiber::Ende ende = WizardTreiber::Ende::NieGelaufen;
        wxTEST_DIALOG(ende = Lauf({eingabe, PLANER_REISEPLANER_602, ART_TRACK, wxS("25"), ausgabe}),
                      ExpectBox(wxID_YES), ExpectBox(wxID_OK, &box));
        // A report of the file layer would come up now, and fail the test.
        wxLog::FlushActive();
        EXPECT_EQ(WizardTreiber::Ende::Fertig, ende);
        PruefeFehlerbox(box, AUSGABE_OEFFNEN, m_frame);
        EXPECT_EQ(Z::Gauge(*m_frame), nullptr);

        char text[64] = {};
        EXPECT_LT(0, readlink(ausgabe.fn_str(), text, sizeof(text) - 1)) << "the link was removed";
        EXPECT_STREQ(ziel, text);
        EXPECT_EQ(2u, Dateien()) << "a file was made";
        EXPECT_FALSE(wxDirExists(m_ordner / wxS("fehlt")));
        ASSERT_TRUE(wxRemoveFile(ausgabe));
    }
    EXPECT_EQ(LiesBytes(DATEN + "reiseplaner602.txt"), LiesBytes(eingabe));
}

// --- Running out of memory -------------------------------------------------
//
// The child process: one whole Start command under an address space limit
// that the input cannot be read in, or whose output cannot be collected in,
// then a second run over a small file under the same limit. It runs only
// when the parent test below starts it.

const char* const KIND_FALL = "ROVAK_SPEICHER_FALL";
const char* const KIND_ORDNER = "ROVAK_SPEICHER_ORDNER";

// Room for `frei` bytes more than the process has mapped now.
bool Begrenzen(size_t frei)
{
    return AdressraumBegrenzen(Adressraum() + frei);
}

const size_t MB = 1024 * 1024;

class SpeicherKind : public StartDateienTest
{
public:
    void TestBody() override;
};

// Registered only in the child, so that no other run lists it.
[[maybe_unused]] const bool SPEICHER_KIND = std::getenv(KIND_FALL) &&
    testing::RegisterTest("StartDateienTest", "SpeicherKind", nullptr, nullptr, __FILE__, __LINE__,
                          []() -> StartDateienTest* { return new SpeicherKind; });

void SpeicherKind::TestBody()
{
    const char* fall = std::getenv(KIND_FALL);
    const char* ordner = std::getenv(KIND_ORDNER);
    ASSERT_NE(nullptr, ordner);
    const std::string beimLesen = "lesen";
    const wxString eingabe = wxString(ordner) + wxS("/gross.txt");
    const wxString ausgabe = wxString(ordner) + wxS("/aus.txt");
    const StartEingaben e{eingabe, PLANER_REISEPLANER_602, ART_TRACK, wxS("25"), ausgabe};

    BoxInfo box;
    if (fall == beimLesen)
    {
        // Room for about six times the file; reading it takes more than eight.
        wxTEST_DIALOG(Lauf(e, [&] { ASSERT_TRUE(Begrenzen(400 * MB)); }), ExpectBox(wxID_OK, &box));
        PruefeFehlerbox(box, EINGABE_OEFFNEN, m_frame);
        EXPECT_FALSE(wxFileExists(ausgabe)) << "the output was touched";
    }
    else
    {
        // The limit comes once the input is in memory and the loop runs.
        // Reading took far more than the lines keep, and the heap holds on
        // to the difference, where the output would fit: that is taken
        // first.
        std::vector<std::unique_ptr<char[]>> ballast;
        bool begrenzt = false;
        const auto beimZeichnen = [&](wxPaintEvent& ereignis) {
            ereignis.Skip();
            if (begrenzt || !Z::Gauge(*m_frame))
                return;
            BelegeFreienHeap(ballast);
            begrenzt = Begrenzen(32 * MB);
        };
        Z::Panel(*m_frame)->Bind(wxEVT_PAINT, beimZeichnen);
        wxTEST_DIALOG(Lauf(e), ExpectBox(wxID_OK, &box));
        Z::Panel(*m_frame)->Unbind(wxEVT_PAINT, beimZeichnen);
        ASSERT_TRUE(begrenzt) << "the loop was never drawn";
        PruefeFehlerbox(box, AUSGABE_SCHREIBEN, m_frame);
        ASSERT_TRUE(wxFileExists(ausgabe));
        EXPECT_EQ(0u, LiesBytes(ausgabe).size()) << "a half file took the output's place";
        EXPECT_EQ(2u, DateienIn(ordner)) << "a temporary file was left behind";
        ASSERT_NE(Z::Gauge(*m_frame), nullptr);
        EXPECT_EQ(0, Z::Gauge(*m_frame)->GetValue());
        EXPECT_EQ("", U8(Z::ZeilenText(*m_frame)->GetLabelText()));
    }

    // The memory is free again: the next run goes on under the same limit.
    const wxString klein = wxString(ordner) + wxS("/klein.txt");
    EXPECT_EQ(WizardTreiber::Ende::Fertig,
              Lauf({DATEN + "reiseplaner602.txt", PLANER_REISEPLANER_602, ART_TRACK, wxS("25"), klein}));
    EXPECT_EQ(LiesBytes(DATEN + "reiseplaner602-track.txt"), LiesBytes(klein));
    AdressraumFreigeben();
}

// Runs SpeicherKind in a child process of this program, with `fall`, and
// returns its exit status; kills it when it takes longer than two minutes.
int KindLauf(const char* fall, const wxString& ordner)
{
    const std::string programm = "/proc/self/exe";
    const std::string filter = "--gtest_filter=StartDateienTest.SpeicherKind";
    std::vector<std::string> umgebung;
    for (char** v = environ; *v; ++v)
        umgebung.push_back(*v);
    umgebung.push_back(std::string(KIND_FALL) + "=" + fall);
    // One heap for all threads: what the run gives back is there for GTK's
    // threads too, which would otherwise need new heaps under the limit.
    umgebung.push_back("MALLOC_ARENA_MAX=1");
    umgebung.push_back(std::string(KIND_ORDNER) + "=" + ordner.fn_str().data());
    std::vector<char*> envp;
    for (std::string& s : umgebung)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(programm.c_str()), const_cast<char*>(filter.c_str()), nullptr};

    const pid_t kind = fork();
    if (kind == 0)
    {
        execve(programm.c_str(), argv, envp.data());
        _exit(127);
    }
    if (kind < 0)
        return -1;
    int status = 0;
    for (int ms = 0; waitpid(kind, &status, WNOHANG) == 0; ms += 50)
    {
        if (ms > 120000)
        {
            kill(kind, SIGKILL);
            waitpid(kind, &status, 0);
            ADD_FAILURE() << "the child hung";
            return -1;
        }
        usleep(50 * 1000);
    }
    return status;
}

// Many lines of track points, `mb` megabytes of them.
void Grosse(const wxString& name, size_t mb)
{
    const std::string teil = LiesBytes(DATEN + "reiseplaner602.txt");
    std::string block;
    while (block.size() < MB)
        block += teil;
    std::ofstream aus(name.fn_str(), std::ios::binary);
    for (size_t i = 0; i < mb; ++i)
        aus << block;
}

// A std::bad_alloc while the input is read, and one while the output is
// collected: the user is told in one box, no file is half written, and the
// program goes on instead of ending.
TEST_F(StartDateienTest, ARunOutOfMemoryTellsAndTheProgramGoesOn)
{
#ifdef ROVAK_SANITIZER
    GTEST_SKIP() << "the sanitizer's shadow memory does not run under an address space limit";
#endif
    for (const auto& [fall, mb] : {std::pair<const char*, size_t>{"lesen", 64}, {"schreiben", 48}})
    {
        SCOPED_TRACE(fall);
        TempOrdner ordner;
        Grosse(ordner / wxS("gross.txt"), mb);
        const int status = KindLauf(fall, ordner.Pfad());
        ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
        EXPECT_EQ(0, WEXITSTATUS(status)) << "the child's test failed (see its output above)";
        // A child that found no test to run ends well too.
        EXPECT_TRUE(wxFileExists(ordner / wxS("klein.txt"))) << "the child's test did not run";
    }
}
}
