// The output file page's four checks at Finish, with the boxes each name
// brings up in their order.

#include "RovakPageTest.h"
#include "RovakTestHook.h"

#include "Einstellungen.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <vector>

namespace
{
// The boxes Finish can bring up, as a case lists them. Each kind is answered with its own button:
// OK for the two name refusals, and Yes, No or Cancel for the overwrite question. Each box is then
// checked for text, style and parent.
enum class Box
{
    LeererName,
    GleicherName,
    UeberschreibenJa,
    UeberschreibenNein,
    UeberschreibenGeschlossen // the question's box closed without an answer
};

// One run of the page: the import file and the typed name go in; the listed boxes, in their order,
// and whether the wizard ends finished come out.
struct Fall
{
    const char* name;
    const char* importDatei; // "@" stands for the test's folder
    const char* feld;
    std::vector<Box> boxen;
    // True when the run must end as Ende::Fertig; false means Finish was refused and the driver
    // closed the wizard afterwards.
    bool fertig;
    const char* arbeitsordner = "@"; // the process's current directory during the run
};

// Lets GoogleTest print a failing parameter by its case name instead of the struct's raw bytes.
void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

// Each name points at entries SetUp builds. A same-name case such as GleicherTextUndJa still ends
// unfinished after its Yes. Names that match the input only as text, once ".." is removed, get no
// same-name box.
const Fall FAELLE[] = {
    {"LeeresFeld", "@/in.txt", "", {Box::LeererName}, false},
    {"GleicherTextOhneDatei", "@/fehlt.txt", "@/fehlt.txt", {Box::GleicherName}, false},
    {"GleicherTextUndJa", "@/in.txt", "@/in.txt", {Box::GleicherName, Box::UeberschreibenJa}, false},
    {"GleicherTextUndNein", "@/in.txt", "@/in.txt", {Box::GleicherName, Box::UeberschreibenNein}, false},
    // The same file by another spelling of its path.
    {"Relativ", "@/in.txt", "in.txt", {Box::GleicherName, Box::UeberschreibenJa}, false},
    {"RelativeEingabe", "in.txt", "@/in.txt", {Box::GleicherName, Box::UeberschreibenJa}, false},
    {"MitPunkt", "@/in.txt", "./in.txt", {Box::GleicherName, Box::UeberschreibenJa}, false},
    {"MitPunktPunkt", "@/in.txt", "@/sub/../in.txt", {Box::GleicherName, Box::UeberschreibenJa}, false},
    {"SymbolischerLink", "@/in.txt", "link.txt", {Box::GleicherName, Box::UeberschreibenJa}, false},
    {"HarterLink", "@/in.txt", "@/hart.txt", {Box::GleicherName, Box::UeberschreibenJa}, false},
    {"LinkAlsEingabe", "@/link.txt", "@/in.txt", {Box::GleicherName, Box::UeberschreibenJa}, false},
    {"PunktImPfad", "@/in.txt", "@/./in.txt", {Box::GleicherName, Box::UeberschreibenJa}, false},
    {"DoppelterSchraegstrich", "@/in.txt", "@//in.txt", {Box::GleicherName, Box::UeberschreibenJa}, false},
    {"RelativMitPunktPunkt", "@/in.txt", "sub/../in.txt", {Box::GleicherName, Box::UeberschreibenJa}, false},
    // ".." after a link leads out of the link's target, not back to where
    // the link stands: x/verweis/.. is w.
    {"LinkAufOrdnerUndPunktPunkt", "@/w/eingabe.txt", "@/x/verweis/../eingabe.txt",
     {Box::GleicherName, Box::UeberschreibenJa}, false},
    {"EingabeUeberLinkUndPunktPunkt", "@/x/verweis/../eingabe.txt", "@/w/eingabe.txt",
     {Box::GleicherName, Box::UeberschreibenJa}, false},
    // Relative names count from the current directory, whose real path the
    // kernel knows even when it was entered through a link.
    {"RelativZumArbeitsordner", "@/w/eingabe.txt", "eingabe.txt",
     {Box::GleicherName, Box::UeberschreibenJa}, false, "@/w"},
    {"ArbeitsordnerUeberLink", "@/w/eingabe.txt", "../eingabe.txt",
     {Box::GleicherName, Box::UeberschreibenJa}, false, "@/x/verweis"},
    {"RelativeEingabeUeberLink", "../eingabe.txt", "@/w/eingabe.txt",
     {Box::GleicherName, Box::UeberschreibenJa}, false, "@/x/verweis"},
    // The same folder twice: the same entry, so the same name.
    {"DerselbeOrdner", "@/w/ordner", "@/x/verweis", {Box::GleicherName}, false},
    // Another spelling of a name that does not exist yet is another name.
    {"AndereSchreibungOhneDatei", "@/fehlt.txt", "./fehlt.txt", {}, true},
    // Names that only look like the input file once ".." is taken off the
    // text: a/link/.. is b, x/verweis/.. is w.
    {"NurAufgeraeumtGleichNeu", "@/a/eingabe.txt", "@/a/link/../eingabe.txt", {}, true},
    {"NurAufgeraeumtGleichRelativ", "a/eingabe.txt", "a/link/../eingabe.txt", {}, true},
    {"NurAufgeraeumtGleichVorhanden", "@/x/eingabe.txt", "@/x/verweis/../eingabe.txt",
     {Box::UeberschreibenJa}, true},
    {"EingabeNurAufgeraeumtGleich", "@/a/link/../eingabe.txt", "@/a/eingabe.txt", {Box::UeberschreibenJa}, true},
    {"RelativAusAnderemOrdner", "@/in.txt", "in.txt", {}, true, "@/sub"},
    // Other names.
    {"VorhandeneDateiUndJa", "@/in.txt", "@/alt.txt", {Box::UeberschreibenJa}, true},
    {"VorhandeneDateiUndNein", "@/in.txt", "@/alt.txt", {Box::UeberschreibenNein}, false},
    {"VorhandeneDateiUndBoxGeschlossen", "@/in.txt", "@/alt.txt", {Box::UeberschreibenGeschlossen}, false},
    {"Ordner", "@/in.txt", "@/ordner", {}, true},
    {"LinkAufOrdner", "@/in.txt", "@/x/verweis", {}, true},
    // Every other entry is replaced or refused by the run: the user is asked.
    {"Fifo", "@/in.txt", "@/fifo", {Box::UeberschreibenJa}, true},
    {"FifoUndNein", "@/in.txt", "@/fifo", {Box::UeberschreibenNein}, false},
    {"Geraet", "@/in.txt", "@/geraet", {Box::UeberschreibenJa}, true},
    {"Socket", "@/in.txt", "@/socket", {Box::UeberschreibenJa}, true},
    {"LinkAufFifo", "@/in.txt", "@/fifolink", {Box::UeberschreibenJa}, true},
    {"LinkOhneZiel", "@/in.txt", "@/verwaist", {Box::UeberschreibenJa}, true},
    {"NeueDatei", "@/in.txt", "@/neu.txt", {}, true},
    {"AndereGrossschreibung", "@/in.txt", "@/IN.txt", {}, true},
    {"NurLeerzeichen", "@/in.txt", "  ", {}, true},
};

// Runs the wizard from the output file page over a scratch folder of files, links, folders and
// special entries, with the current directory set by each case.
class ExportDateiPageTest : public RovakPageTest, public testing::WithParamInterface<Fall>
{
protected:
    void SetUp() override
    {
        RovakPageTest::SetUp();
        // Saved before anything can fail, so TearDown always returns the process to the directory
        // it had.
        m_vorher = wxGetCwd();
        const wxString in = m_ordner.Datei(wxS("in.txt"));
        m_ordner.Datei(wxS("alt.txt"));
        wxFileName::Mkdir(m_ordner / wxS("ordner"));
        wxFileName::Mkdir(m_ordner / wxS("sub"));
        // link.txt and hart.txt both point at in.txt, so in.txt must exist; link() fails
        // otherwise, and the assertion stops the setup.
        ASSERT_EQ(0, symlink(in.fn_str(), (m_ordner / wxS("link.txt")).fn_str()));
        ASSERT_EQ(0, link(in.fn_str(), (m_ordner / wxS("hart.txt")).fn_str()));

        // x/verweis -> w/ordner, beside w/eingabe.txt and another x/eingabe.txt.
        wxFileName::Mkdir(m_ordner / wxS("w/ordner"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFileName::Mkdir(m_ordner / wxS("x"));
        m_ordner.Datei(wxS("w/eingabe.txt"));
        m_ordner.Datei(wxS("x/eingabe.txt"));
        ASSERT_EQ(0, symlink((m_ordner / wxS("w/ordner")).fn_str(), (m_ordner / wxS("x/verweis")).fn_str()));
        // a/link -> b/c, and no b/eingabe.txt.
        wxFileName::Mkdir(m_ordner / wxS("a"));
        wxFileName::Mkdir(m_ordner / wxS("b/c"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        m_ordner.Datei(wxS("a/eingabe.txt"));
        ASSERT_EQ(0, symlink((m_ordner / wxS("b/c")).fn_str(), (m_ordner / wxS("a/link")).fn_str()));

        // The entries that are neither files nor folders.
        ASSERT_EQ(0, mkfifo((m_ordner / wxS("fifo")).fn_str(), 0600));
        ASSERT_EQ(0, symlink((m_ordner / wxS("fifo")).fn_str(), (m_ordner / wxS("fifolink")).fn_str()));
        ASSERT_EQ(0, symlink((m_ordner / wxS("gibtsnicht")).fn_str(), (m_ordner / wxS("verwaist")).fn_str()));
        // The socket is bound only to leave a socket entry at its path; that entry stays in the
        // folder after close.
        const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(sock, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        const std::string sockName((m_ordner / wxS("socket")).fn_str().data());
        // Strictly less leaves room for the ending NUL. The zeroed adresse already holds it,
        // because copy writes no terminator.
        ASSERT_LT(sockName.size(), sizeof(adresse.sun_path));
        sockName.copy(adresse.sun_path, sockName.size());
        ASSERT_EQ(0, bind(sock, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)));
        close(sock);
        // Making a device node can be refused without privileges. Only cases whose name field
        // mentions geraet need it, so only those are skipped; the rest run without that entry.
        if (mknod((m_ordner / wxS("geraet")).fn_str(), S_IFCHR | 0600, makedev(1, 3)) != 0 &&
            wxString(GetParam().feld).Contains(wxS("geraet")))
            GTEST_SKIP() << "mknod is refused here";

        // Done last, after every entry exists, because relative names resolve against it. For
        // example, "@/x/verweis" enters w/ordner through the link.
        ASSERT_TRUE(wxSetWorkingDirectory(ImOrdner(GetParam().arbeitsordner)));
    }

    void TearDown() override
    {
        // Restores the saved directory before the base fixture's teardown, so later tests don't
        // start inside the scratch folder.
        wxSetWorkingDirectory(m_vorher);
        RovakPageTest::TearDown();
    }

    // Replaces every "@" with the folder path. For example, "@//in.txt" becomes the path followed
    // by "//in.txt", which keeps the doubled slash that case tests.
    wxString ImOrdner(const char* text) const
    {
        wxString s = wxString::FromUTF8(text);
        s.Replace(wxS("@"), m_ordner.Pfad());
        return s;
    }

    wxTextCtrl* NamensFeld() const { return Control<wxTextCtrl>(m_export, 2); }

    TempOrdner m_ordner;
    wxString m_vorher;
};

TEST_P(ExportDateiPageTest, FinishShowsTheBoxesInOrderAndEndsOnlyWhenNoCheckRefuses)
{
    const Fall& fall = GetParam();
    importDatei = ImOrdner(fall.importDatei);
    const wxString name = ImOrdner(fall.feld);

    std::vector<ExpectBox> erwartet;
    // Sized once and never resized, so the addresses handed to each ExpectBox stay valid while the
    // shown boxes are recorded into them.
    std::vector<BoxInfo> gezeigt(fall.boxen.size());
    erwartet.reserve(fall.boxen.size());
    for (size_t i = 0; i < fall.boxen.size(); ++i)
    {
        const Box b = fall.boxen[i];
        // For example, {GleicherName, UeberschreibenJa} yields OK for the first box and Yes for
        // the second.
        const int antwort = b == Box::UeberschreibenJa           ? wxID_YES
                            : b == Box::UeberschreibenNein        ? wxID_NO
                            : b == Box::UeberschreibenGeschlossen ? wxID_CANCEL
                                                                  : wxID_OK;
        erwartet.emplace_back(antwort, &gezeigt[i]);
    }

    // The run starts directly on m_export, the page under test; the second argument picks it.
    const auto ende = Lauf(
        [&](WizardTreiber& t) {
            NamensFeld()->SetValue(name);
            // The hook covers only the Finish press, so the boxes shown then are matched against
            // the case's list in order.
            RovakTestHook hook(__FILE__, __LINE__, "Finish");
            for (const ExpectBox& e : erwartet)
                hook.AddExpectation(e);
            t.Fertigstellen();
            // Fails the test if fewer boxes appeared than the case lists.
            hook.CheckUnmetExpectations();
            // A refused Finish must leave the wizard on the output file page rather than move it
            // elsewhere.
            if (t.Offen())
            {
                EXPECT_EQ(m_export, t.Seite());
            }
        },
        m_export);

    // Cases with fertig false are expected to end only when the driver closes the still-open
    // wizard.
    EXPECT_EQ(fall.fertig ? WizardTreiber::Ende::Fertig : WizardTreiber::Ende::VomTreiberGeschlossen, ende);
    // Stored also when refused.
    EXPECT_EQ(U8(name), U8(exportDatei));

    for (size_t i = 0; i < fall.boxen.size(); ++i)
    {
        SCOPED_TRACE(i);
        const BoxInfo& box = gezeigt[i];
        const Box b = fall.boxen[i];
        // The overwrite question is the default; the two name refusals below replace both its text
        // and its style.
        const wchar_t* text = L"Eine Datei mit diesem Namen existiert bereits\nSoll diese Datei "
                              L"wirklich überschrieben werden?";
        long art = wxYES_NO | wxICON_EXCLAMATION;
        if (b == Box::LeererName || b == Box::GleicherName)
        {
            text = b == Box::LeererName ? L"Sie müssen einen Dateinamen auswählen!"
                                        : L"Sie haben für die Import- und die Exportdatei\nden selben "
                                          L"Namen verwendet!\nBitte wählen Sie einen anderen Namen";
            art = wxOK | wxICON_EXCLAMATION;
        }
        EXPECT_EQ(U8(text), U8(box.message));
        EXPECT_EQ(art, BoxArt(box));
        EXPECT_EQ("Achtung", U8(box.caption));
        // Every box, refusal or question, must be parented to the wizard window.
        EXPECT_EQ(m_wizard, box.parent);
    }
}

INSTANTIATE_TEST_SUITE_P(Namen, ExportDateiPageTest, testing::ValuesIn(FAELLE),
                         [](const testing::TestParamInfo<Fall>& i) { return i.param.name; });

// Weiter then Zurueck is a round trip from m_ausgabe through the output file page and back.
TEST_F(RovakPageTest, BackFromTheOutputFilePageChecksAndStoresNothing)
{
    const auto ende = Lauf(
        [&](WizardTreiber& t) {
            t.Weiter();
            ASSERT_EQ(m_export, t.Seite());
            t.Zurueck();
            EXPECT_EQ(m_ausgabe, t.Seite());
        },
        m_ausgabe);
    EXPECT_EQ(WizardTreiber::Ende::VomTreiberGeschlossen, ende);
    // exportDatei still equals ALT_EXPORT after the round trip, so Back stored nothing from the
    // name field.
    EXPECT_EQ(U8(ALT_EXPORT), U8(exportDatei));
}
}
