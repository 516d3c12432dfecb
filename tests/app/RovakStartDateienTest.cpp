// The Start command over files a Linux desktop has besides plain ones: FIFOs
// and devices, names of the file system's full length, and an input too
// large for the memory the process may take.

#include "Adressraum.h"
#include "Dateibytes.h"
#include "HauptfensterTest.h"
#include "RovakFrameZugriff.h"
#include "Sonderdateien.h"

#include "Einstellungen.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/weakref.h>

#include <csignal>
#include <malloc.h>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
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

// Takes what the heap holds free in blocks of 64 KB, until what is left is
// in pieces too small for them; the heap does not grow meanwhile.
void BelegeFreienHeap(std::vector<std::unique_ptr<char[]>>& ballast)
{
    const size_t BLOCK = 64 * 1024;
    const size_t arena = mallinfo2().arena;
    while (mallinfo2().fordblks > BLOCK && mallinfo2().arena <= arena)
    {
        for (int i = 0; i < 16; ++i)
            ballast.emplace_back(new char[BLOCK]);
    }
}

TEST_F(StartDateienTest, SpeicherKind)
{
    const char* fall = std::getenv(KIND_FALL);
    const char* ordner = std::getenv(KIND_ORDNER);
    if (!fall || !ordner)
        GTEST_SKIP() << "runs as the child of ARunOutOfMemoryTellsAndTheProgramGoesOn";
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
    }
}
}
