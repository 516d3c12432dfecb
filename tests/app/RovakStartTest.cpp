// The Start command as the user gives it: the real wizard driven page by
// page, the summary, the progress bar and the status line, and the file
// the run writes, compared byte for byte with a file worked out by hand.

#include "Bildschirm.h"
#include "Dateibytes.h"
#include "FensterHilfen.h"
#include "HauptfensterTest.h"
#include "LogSammler.h"
#include "RovakFrameZugriff.h"
#include "RovakPageTest.h"
#include "StartTreiber.h"

#include "Einstellungen.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
using Z = RovakFrameZugriff;

const wxString DATEN = wxS(ROVAK_TEST_DATA "/app/");

using Eingaben = StartEingaben;

std::string Bytes(const wxString& pfad)
{
    EXPECT_TRUE(std::ifstream(pfad.fn_str(), std::ios::binary).good()) << U8(pfad);
    return LiesBytes(pfad);
}

// Where line `n` (from 0) of `bytes`, lines ending in CR LF, begins.
size_t ZeilenAnfang(const std::string& bytes, int n)
{
    size_t anfang = 0;
    for (int i = 0; i < n; ++i)
        anfang = bytes.find("\r\n", anfang) + 2;
    return anfang;
}

// The input lines, for the texts the status line shows.
std::vector<wxString> Zeilen(const wxString& pfad)
{
    std::vector<wxString> zeilen;
    const std::string bytes = Bytes(pfad);
    size_t anfang = 0;
    for (size_t ende; (ende = bytes.find("\r\n", anfang)) != std::string::npos; anfang = ende + 2)
        zeilen.push_back(wxString(bytes.data() + anfang, wxConvISO8859_1, ende - anfang));
    return zeilen;
}

wxString Zusammenfassung(const wxString& eingabe, const wchar_t* format, const wchar_t* art,
                         const wxString& ausgabe)
{
    return wxS("Importdatei:\n") + eingabe + wxS("\n\nEingabeformat:\n") + format +
           wxS("\n\nAusgabeformat:\n") + art + wxS("\n\nExportdatei:\n") + ausgabe + wxS("\n");
}

class RovakStartTest : public HauptfensterTest
{
protected:
    // Fills the pages and presses Finish; also checks that the main window
    // shows neither summary nor bar while the wizard is up.
    static void Fuelle(WizardTreiber& t, const Eingaben& e, RovakFrame* frame)
    {
        EXPECT_EQ(U8(Z::Zusammenfassung(*frame)->GetLabelText()), "");
        EXPECT_EQ(Z::Gauge(*frame), nullptr);
        FuelleWizard(t, e);
    }

    WizardTreiber::Ende Lauf(const Eingaben& e)
    {
        return Start([&](WizardTreiber& t) { Fuelle(t, e, m_frame); });
    }

    // A completed run: the file and the window as the run leaves them.
    void PruefeFertig(const Eingaben& e, const wxString& golden, int zeilen)
    {
        EXPECT_EQ(Bytes(DATEN + golden), Bytes(e.ausgabe)) << U8(golden);
        wxGauge* bar = Z::Gauge(*m_frame);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetRange(), zeilen);
        EXPECT_EQ(bar->GetValue(), 0);
        EXPECT_EQ(U8(Z::ZeilenText(*m_frame)->GetLabelText()), "");
        EXPECT_STREQ("", gtk_label_get_text(GTK_LABEL(Z::ZeilenText(*m_frame)->GetHandle())))
            << "the screen still shows a line";
        EXPECT_FALSE(Z::ZeilenText(*m_frame)->HasFlag(wxST_NO_AUTORESIZE));
    }

    void PruefeZusammenfassung(const Eingaben& e, const wchar_t* format, const wchar_t* art)
    {
        EXPECT_EQ(U8(Zusammenfassung(e.eingabe, format, art, e.ausgabe)),
                  U8(Z::Zusammenfassung(*m_frame)->GetLabelText()));
    }

    // The run stopped before any conversion: no bar, no status.
    void PruefeOhneBalken()
    {
        EXPECT_EQ(Z::Gauge(*m_frame), nullptr);
        EXPECT_EQ(PanelKinder(), m_panelKinder);
        EXPECT_EQ(U8(Z::ZeilenText(*m_frame)->GetLabelText()), "");
    }

    size_t PanelKinder() const { return Z::Panel(*m_frame)->GetChildren().size(); }

    // The summary and the status line.
    const size_t m_panelKinder = 2;
};

struct Lauffall
{
    const char* name;
    const char* eingabe;
    int planer;
    const wchar_t* format;
    int art;
    const wchar_t* artName;
    const char* golden;
    int zeilen;
};

// A tab and a map+guide planner in each kind of output; three waypoints per
// route make the route split show in files this small.
const wchar_t* const REISEPLANER = L"Reiseplaner/Travelcenter 6.02";
const Lauffall LAUFFAELLE[] = {
    {"ReiseplanerRoute", "reiseplaner602.txt", PLANER_REISEPLANER_602, REISEPLANER, ART_ROUTE, L"Route",
     "reiseplaner602-route3.txt", 9},
    {"ReiseplanerTrack", "reiseplaner602.txt", PLANER_REISEPLANER_602, REISEPLANER, ART_TRACK, L"Track",
     "reiseplaner602-track.txt", 9},
    {"ReiseplanerWegepunkte", "reiseplaner602.txt", PLANER_REISEPLANER_602, REISEPLANER, ART_WEGEPUNKTE,
     L"Wegepunkte", "reiseplaner602-wegepunkte.txt", 9},
    {"MapGuideRoute", "mapguide.txt", PLANER_MAPGUIDE_6, L"map+guide 6", ART_ROUTE, L"Route",
     "mapguide6-route3.txt", 8},
    {"MapGuideTrack", "mapguide.txt", PLANER_MAPGUIDE_6, L"map+guide 6", ART_TRACK, L"Track",
     "mapguide6-track.txt", 8},
    {"MapGuideWegepunkte", "mapguide.txt", PLANER_MAPGUIDE_6, L"map+guide 6", ART_WEGEPUNKTE, L"Wegepunkte",
     "mapguide6-wegepunkte.txt", 8},
};

void PrintTo(const Lauffall& f, std::ostream* os)
{
    *os << f.name;
}

class StartLaufTest : public RovakStartTest, public testing::WithParamInterface<Lauffall>
{
};

TEST_P(StartLaufTest, WritesTheFileAndShowsTheSummary)
{
    const Lauffall& f = GetParam();
    // Names with "&" show it as it is.
    const wxString eingabe = m_ordner / wxS("Route & Co.txt");
    ASSERT_TRUE(wxCopyFile(DATEN + f.eingabe, eingabe));
    const Eingaben e{eingabe, f.planer, f.art, wxS("3"), m_ordner / wxS("Waypoint & Plus.txt")};

    EXPECT_EQ(WizardTreiber::Ende::Fertig, Lauf(e));

    PruefeFertig(e, f.golden, f.zeilen);
    PruefeZusammenfassung(e, f.format, f.artName);
    EXPECT_EQ(Bytes(DATEN + f.eingabe), Bytes(eingabe)) << "input changed";

    wxGauge* bar = Z::Gauge(*m_frame);
    EXPECT_EQ(bar->GetParent(), Z::Panel(*m_frame));
    EXPECT_EQ(bar->GetPosition(), wxPoint(90, 230));
    EXPECT_EQ(bar->GetSize(), wxSize(250, 30));
    EXPECT_TRUE(bar->HasFlag(wxGA_HORIZONTAL));
    EXPECT_TRUE(bar->HasFlag(wxNO_BORDER));
    EXPECT_EQ(bar->GetBackgroundColour(), wxColour(0, 0, 255));
    EXPECT_EQ(bar->GetForegroundColour(), wxColour(255, 255, 0));
}

INSTANTIATE_TEST_SUITE_P(PlanerUndArt, StartLaufTest, testing::ValuesIn(LAUFFAELLE),
                         [](const testing::TestParamInfo<Lauffall>& i) { return std::string(i.param.name); });

// The keyboard alone from the planner page on: the arrow keys choose, Enter
// goes on, and the run uses what the pages showed.
TEST_F(RovakStartTest, TheChoicesOfTheArrowKeysAreTheOnesTheRunUses)
{
    const Eingaben e{DATEN + "mapguide.txt", PLANER_MAPGUIDE_6, ART_WEGEPUNKTE, wxS("25"),
                     m_ordner / wxS("a.txt")};
    // GTK shows the default button pressed for a moment before it acts.
    const auto enter = [](WizardTreiber& t, const std::function<bool()>& danach) {
        ASSERT_TRUE(DrueckeTaste(t.Wizard(), GDK_KEY_Return));
        ASSERT_TRUE(WarteBis(danach)) << "Enter did not go on";
    };
    const auto ende = Start([&](WizardTreiber& t) {
        Control<wxTextCtrl>(t.Seite(), 2)->SetValue(e.eingabe);
        ASSERT_TRUE(t.Weiter());
        // Reiseplaner/Travelcenter 6.02 down to map+guide 6.
        ASSERT_TRUE(DrueckeTaste(t.Wizard(), GDK_KEY_Down));
        ASSERT_TRUE(DrueckeTaste(t.Wizard(), GDK_KEY_Down));
        enter(t, [&] { return t.SeiteAls<RovakAusgabePage>() != nullptr; });
        // Track down to Wegepunktliste.
        ASSERT_TRUE(DrueckeTaste(t.Wizard(), GDK_KEY_Down));
        enter(t, [&] { return t.SeiteAls<RovakExportDateiAuswahlPage>() != nullptr; });
        Control<wxTextCtrl>(t.Seite(), 2)->SetValue(e.ausgabe);
        enter(t, [&] { return !t.Offen(); });
    });
    EXPECT_EQ(WizardTreiber::Ende::Fertig, ende);
    PruefeZusammenfassung(e, L"map+guide 6", L"Wegepunkte");
    PruefeFertig(e, "mapguide6-wegepunkte.txt", 8);
}

TEST_F(RovakStartTest, TheWizardIsTheOneOfTheRunAndIsDestroyedAfterIt)
{
    wxWeakRef<wxWizard> wizard;
    const auto ende = Start([&](WizardTreiber& t) {
        wizard = t.Wizard();
        EXPECT_EQ(U8(t.Wizard()->GetTitle()), "ROVAK Assistent");
        EXPECT_EQ(t.Wizard()->GetParent(), m_frame);
        // The pages in their order, the fourth one ending the wizard.
        wxWizardPage* seite = t.Seite();
        EXPECT_NE(dynamic_cast<RovakImportDateiAuswahlPage*>(seite), nullptr);
        EXPECT_EQ(seite->GetPrev(), nullptr);
        seite = seite->GetNext();
        EXPECT_NE(dynamic_cast<RovakVersionsAuswahlPage*>(seite), nullptr);
        seite = seite->GetNext();
        EXPECT_NE(dynamic_cast<RovakAusgabePage*>(seite), nullptr);
        seite = seite->GetNext();
        EXPECT_NE(dynamic_cast<RovakExportDateiAuswahlPage*>(seite), nullptr);
        EXPECT_EQ(seite->GetNext(), nullptr);
        Fuelle(t,
               {m_ordner / wxS("fehlt.txt"), PLANER_REISEPLANER_602, ART_TRACK, wxS("25"),
                m_ordner / wxS("aus.txt")},
               m_frame);
    });
    EXPECT_EQ(WizardTreiber::Ende::Fertig, ende);
    EXPECT_TRUE(WarteBis([&] { return !wizard; })) << "the wizard outlives its run";
}

// Codes 3 and 4 in the summary; the second run removes the first run's bar
// and summary before its wizard shows and ends with a bar of its own.
TEST_F(RovakStartTest, TwoRunsInARow)
{
    const Eingaben erster{DATEN + "mapguide.txt", PLANER_MAPGUIDE_7, ART_TRACK, wxS("25"),
                          m_ordner / wxS("erste.txt")};
    EXPECT_EQ(WizardTreiber::Ende::Fertig, Lauf(erster));
    PruefeFertig(erster, "mapguide7-track.txt", 8);
    PruefeZusammenfassung(erster, L"map+guide 7", L"Track");
    wxWeakRef<wxGauge> ersterBalken = Z::Gauge(*m_frame);

    const Eingaben zweiter{DATEN + "motorradplaner.txt", PLANER_MOTORRADPLANER, ART_WEGEPUNKTE, wxS("25"),
                           m_ordner / wxS("zweite.txt")};
    const auto ende = Start([&](WizardTreiber& t) {
        EXPECT_FALSE(ersterBalken) << "the first run's bar is still there";
        Fuelle(t, zweiter, m_frame);
    });
    EXPECT_EQ(WizardTreiber::Ende::Fertig, ende);
    PruefeFertig(zweiter, "motorradplaner-wegepunkte.txt", 3);
    PruefeZusammenfassung(zweiter, L"Motorradplaner", L"Wegepunkte");
    EXPECT_EQ(PanelKinder(), m_panelKinder + 1) << "one bar only";
    EXPECT_EQ(Bytes(DATEN + "mapguide7-track.txt"), Bytes(erster.ausgabe)) << "the first file changed";
}

// Every planner's and every kind's name in the summary, and an empty line
// for a code outside the tables (set after the pages stored theirs).
TEST_F(RovakStartTest, TheSummaryNamesEveryCodeAndLeavesUnknownOnesEmpty)
{
    const int BEHALTEN = -100;
    const struct
    {
        int planer;
        int art;
        int eingabeCode;
        int ausgabeCode;
        const wchar_t* format;
        const wchar_t* artName;
    } faelle[] = {
        {0, ART_ROUTE, BEHALTEN, BEHALTEN, L"Reiseplaner/Travelcenter 5", L"Route"},
        {2, ART_TRACK, BEHALTEN, BEHALTEN, L"Reiseplaner 2002/2003", L"Track"},
        {PLANER_MAPGUIDE_6, ART_WEGEPUNKTE, BEHALTEN, BEHALTEN, L"map+guide 6", L"Wegepunkte"},
        {1, ART_ROUTE, 6, 3, L"", L""},
        {1, ART_ROUTE, -1, -1, L"", L""},
    };
    for (const auto& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.planer << " " << f.eingabeCode << " " << f.ausgabeCode);
        const Eingaben e{m_ordner / wxS("fehlt.txt"), f.planer, f.art, wxS("25"), m_ordner / wxS("aus.txt")};
        EXPECT_EQ(WizardTreiber::Ende::Fertig, Start([&](WizardTreiber& t) {
                      Fuelle(t, e, m_frame);
                      if (f.eingabeCode != BEHALTEN)
                          eingabeFormat = f.eingabeCode;
                      if (f.ausgabeCode != BEHALTEN)
                          ausgabeFormat = f.ausgabeCode;
                  }));
        PruefeZusammenfassung(e, f.format, f.artName);
    }
}

// The bar as the screen shows it: from the left, yellow for value / range
// of its width, blue for the rest, in every row.
struct BalkenBild
{
    int gelb = -1;       // yellow columns of the middle row
    int abweichend = 0;  // pixels that break the pattern
};

BalkenBild Auswerten(const Bildausschnitt& bild)
{
    BalkenBild b;
    if (bild.breite == 0)
        return b;
    const auto gelb = [](const unsigned char* p) { return p[0] > 200 && p[1] > 200 && p[2] < 80; };
    const auto blau = [](const unsigned char* p) { return p[0] < 80 && p[1] < 80 && p[2] > 200; };
    b.gelb = 0;
    while (b.gelb < bild.breite && gelb(bild.Pixel(b.gelb, bild.hoehe / 2)))
        ++b.gelb;
    for (int y = 0; y < bild.hoehe; ++y)
        for (int x = 0; x < bild.breite; ++x)
            if (!(x < b.gelb ? gelb(bild.Pixel(x, y)) : blau(bild.Pixel(x, y))))
                ++b.abweichend;
    return b;
}

void PruefeBalkenBild(wxGauge* bar, int wert)
{
    SCOPED_TRACE(testing::Message() << "value " << wert << " of " << bar->GetRange());
    bar->SetValue(wert);
    const int soll = bar->GetRange() ? 250 * wert / bar->GetRange() : 0;
    BalkenBild b;
    const bool gezeigt = WarteBis(
        [&] {
            b = Auswerten(Bildschirmbild(bar));
            return std::abs(b.gelb - soll) <= 3 && b.abweichend == 0;
        },
        2000);
    EXPECT_TRUE(gezeigt) << "yellow " << b.gelb << " px, expected " << soll << " px; " << b.abweichend
                         << " pixels neither yellow on the left nor blue on the right";
}

TEST_F(RovakStartTest, TheBarShowsOnScreenHowFarTheRunHasCome)
{
    const Eingaben e{DATEN + "reiseplaner602.txt", PLANER_REISEPLANER_602, ART_TRACK, wxS("25"),
                     m_ordner / wxS("a.txt")};
    EXPECT_EQ(WizardTreiber::Ende::Fertig, Lauf(e));
    wxGauge* bar = Z::Gauge(*m_frame);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(9, bar->GetRange());
    const Bildausschnitt bild = Bildschirmbild(bar);
    ASSERT_EQ(250, bild.breite);
    ASSERT_EQ(30, bild.hoehe);
    for (int wert : {0, 2, 4, 8, 0})
        PruefeBalkenBild(bar, wert);
}

TEST_F(RovakStartTest, ACancelledRunLeavesNeitherSummaryNorBarAndTheNextRunGoesOn)
{
    const Eingaben erster{DATEN + "reiseplaner602.txt", PLANER_REISEPLANER_602, ART_TRACK, wxS("25"),
                          m_ordner / wxS("1.txt")};
    EXPECT_EQ(WizardTreiber::Ende::Fertig, Lauf(erster));
    PruefeFertig(erster, "reiseplaner602-track.txt", 9);

    const auto abbruch = Start([&](WizardTreiber& t) {
        EXPECT_EQ(Z::Gauge(*m_frame), nullptr);
        Control<wxTextCtrl>(t.Seite(), 2)->SetValue(DATEN + "mapguide.txt");
        ASSERT_TRUE(t.Weiter());
        wxTEST_DIALOG(t.Abbrechen(), ExpectBox(wxID_YES));
    });
    EXPECT_EQ(WizardTreiber::Ende::Abgebrochen, abbruch);
    EXPECT_EQ(U8(Z::Zusammenfassung(*m_frame)->GetLabelText()), "");
    PruefeOhneBalken();

    const Eingaben dritter{DATEN + "mapguide.txt", PLANER_MAPGUIDE_6, ART_WEGEPUNKTE, wxS("25"),
                           m_ordner / wxS("3.txt")};
    EXPECT_EQ(WizardTreiber::Ende::Fertig, Lauf(dritter));
    PruefeFertig(dritter, "mapguide6-wegepunkte.txt", 8);
    PruefeZusammenfassung(dritter, L"map+guide 6", L"Wegepunkte");
}

// A missing file and a folder end the run silently after the summary: the
// guard against unexpected boxes fails the test on any message.
TEST_F(RovakStartTest, NoFileToReadEndsTheRunSilently)
{
    const wxString faelle[] = {m_ordner / wxS("fehlt.txt"), m_ordner.Pfad()};
    for (const wxString& eingabe : faelle)
    {
        SCOPED_TRACE(U8(eingabe));
        const Eingaben e{eingabe, PLANER_REISEPLANER_602, ART_ROUTE, wxS("25"), m_ordner / wxS("aus.txt")};
        EXPECT_EQ(WizardTreiber::Ende::Fertig, Lauf(e));
        PruefeZusammenfassung(e, REISEPLANER, L"Route");
        PruefeOhneBalken();
        EXPECT_FALSE(wxFileExists(e.ausgabe));
    }
}

// The log target the program runs with, which also keeps what it was given.
class GuiLog : public wxLogGui
{
public:
    GuiLog() : m_alt(wxLog::SetActiveTarget(this)) {}
    ~GuiLog() override { wxLog::SetActiveTarget(m_alt); }

    std::vector<wxString> meldungen;

protected:
    void DoLogRecord(wxLogLevel stufe, const wxString& text, const wxLogRecordInfo& info) override
    {
        meldungen.push_back(text);
        wxLogGui::DoLogRecord(stufe, text, info);
    }

private:
    wxLog* m_alt;
};

// The toolkit's box for what was logged: a message box for one message, its
// log dialog for several.
struct LogBoxInfo
{
    bool gesehen = false;
    bool ueberUnserer = false;  // came up while our box was still open
    bool eineMeldung = false;
    wxString text;
};

class ExpectLogBox : public wxExpectModalBase<wxDialog, ExpectLogBox>
{
public:
    ExpectLogBox(LogBoxInfo* info, const bool* unsereOffen) : m_info(info), m_unsereOffen(unsereOffen) {}

protected:
    int OnInvoked(wxDialog* dlg) const override
    {
        m_info->gesehen = true;
        m_info->ueberUnserer = *m_unsereOffen;
        if (auto* box = dynamic_cast<wxMessageDialog*>(dlg))
        {
            m_info->eineMeldung = true;
            m_info->text = box->GetMessage();
        }
        return wxID_OK;
    }

private:
    LogBoxInfo* m_info;
    const bool* m_unsereOffen;
};

// Answers our error box after letting its loop run idle, as a box the user
// reads for a moment does; records what it showed.
ExpectBoxMitBlick UnsereBox(BoxInfo* box, bool* offen, const std::function<void()>& dabei = {})
{
    return ExpectBoxMitBlick(wxID_OK, box, [=](wxMessageDialog*) {
        if (dabei)
            dabei();
        *offen = true;
        wxTheApp->ProcessIdle();
        *offen = false;
    });
}

enum class Fehler
{
    OhneLeserecht,
    LesefehlerBeimLesen,
    AusgabeOrdnerFehlt,
    AusgabeIstOrdner
};

struct Fehlerfall
{
    const char* name;
    Fehler fehler;
    const wchar_t* meldung;
    // The file layer's reports: for the output, only its failed opening.
    size_t logMeldungen;  // 0: any number, at least one
};

void PrintTo(const Fehlerfall& f, std::ostream* os)
{
    *os << f.name;
}

class StartFehlerTest : public RovakStartTest, public testing::WithParamInterface<Fehlerfall>
{
};

// The input: a file without read permission, and a regular file whose
// reading fails (the process's own memory, read from address 0). The
// output: a name in a folder that does not exist, and a folder. One box of
// ours, then the toolkit's report of the cause, never on top of ours.
TEST_P(StartFehlerTest, ABoxTellsAndNothingIsConverted)
{
    const Fehlerfall& f = GetParam();
    const std::string inhalt = Bytes(DATEN + "reiseplaner602.txt");
    wxString eingabe = m_ordner / wxS("eingabe.txt");
    ASSERT_TRUE(wxCopyFile(DATEN + "reiseplaner602.txt", eingabe));
    wxString ausgabe = m_ordner / wxS("aus.txt");
    switch (f.fehler)
    {
    case Fehler::OhneLeserecht:
        ASSERT_EQ(0, chmod(eingabe.fn_str(), 0));
        if (access(eingabe.fn_str(), R_OK) == 0)
            GTEST_SKIP() << "this process reads files without read permission (root)";
        break;
    case Fehler::LesefehlerBeimLesen:
        eingabe = wxS("/proc/self/mem");
        break;
    case Fehler::AusgabeOrdnerFehlt:
        ausgabe = m_ordner / wxS("fehlt/aus.txt");
        break;
    case Fehler::AusgabeIstOrdner:
        ausgabe = m_ordner / wxS("ordner");
        ASSERT_TRUE(wxMkdir(ausgabe));
        break;
    }

    BoxInfo box;
    LogBoxInfo logBox;
    bool unsereOffen = false;
    bool fensterSichtbar = false;
    GuiLog log;
    const Eingaben e{eingabe, PLANER_REISEPLANER_602, ART_ROUTE, wxS("25"), ausgabe};
    WizardTreiber::Ende ende = WizardTreiber::Ende::NieGelaufen;
    wxTEST_DIALOG(
        {
            ende = Lauf(e);
            WarteBis([&] { return logBox.gesehen; }, 2000);
        },
        UnsereBox(&box, &unsereOffen,
                  [&] {
                      fensterSichtbar = m_frame->IsShown();
                      EXPECT_EQ(Z::Gauge(*m_frame), nullptr) << "a bar while the box is up";
                  }),
        ExpectLogBox(&logBox, &unsereOffen));
    EXPECT_EQ(WizardTreiber::Ende::Fertig, ende);

    PruefeFehlerbox(box, f.meldung, m_frame);
    EXPECT_TRUE(fensterSichtbar);
    EXPECT_TRUE(logBox.gesehen);
    EXPECT_FALSE(logBox.ueberUnserer) << "the toolkit's box came up on top of ours";
    ASSERT_FALSE(log.meldungen.empty());
    if (f.logMeldungen)
    {
        EXPECT_EQ(f.logMeldungen, log.meldungen.size()) << U8(log.meldungen.back());
        EXPECT_TRUE(logBox.eineMeldung);
        EXPECT_EQ(U8(log.meldungen.front()), U8(logBox.text));
    }

    PruefeZusammenfassung(e, REISEPLANER, L"Route");
    PruefeOhneBalken();
    if (f.fehler == Fehler::AusgabeIstOrdner)
        EXPECT_TRUE(wxDirExists(ausgabe));
    else
        EXPECT_FALSE(wxFileExists(ausgabe));
    EXPECT_FALSE(wxDirExists(m_ordner / wxS("fehlt")));
    ASSERT_EQ(0, chmod((m_ordner / wxS("eingabe.txt")).fn_str(), 0600));
    EXPECT_EQ(inhalt, Bytes(m_ordner / wxS("eingabe.txt"))) << "input changed";
}

const Fehlerfall FEHLERFAELLE[] = {
    {"OhneLeserecht", Fehler::OhneLeserecht, L"Kann die Eingabedatei nicht öffnen", 0},
    {"LesefehlerBeimLesen", Fehler::LesefehlerBeimLesen, L"Kann die Eingabedatei nicht öffnen", 0},
    {"AusgabeOrdnerFehlt", Fehler::AusgabeOrdnerFehlt, L"Kann die Ausgabedatei nicht öffnen", 1},
    {"AusgabeIstOrdner", Fehler::AusgabeIstOrdner, L"Kann die Ausgabedatei nicht öffnen", 1},
};

INSTANTIATE_TEST_SUITE_P(Dateien, StartFehlerTest, testing::ValuesIn(FEHLERFAELLE),
                         [](const testing::TestParamInfo<Fehlerfall>& i) { return std::string(i.param.name); });

// The disk fills up while the output is written (a file size limit makes
// every write past it fail): no truncated file takes the output's place,
// the output stays as the run's start left it, and the user is told.
TEST_F(RovakStartTest, AFailedWriteLeavesNoHalfFileAndSaysSo)
{
    const std::string teil = Bytes(DATEN + "reiseplaner602.txt");
    std::string inhalt;
    int zeilen = 0;
    for (; inhalt.size() < 400 * 1024; zeilen += 9)
        inhalt += teil;
    const wxString eingabe = m_ordner / wxS("lang.txt");
    SchreibBytes(eingabe, inhalt);
    const Eingaben e{eingabe, PLANER_REISEPLANER_602, ART_WEGEPUNKTE, wxS("25"), m_ordner / wxS("aus.txt")};

    rlimit frei{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &frei));
    rlimit grenze = frei;
    grenze.rlim_cur = 64 * 1024;
    const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);

    BoxInfo box;
    LogBoxInfo logBox;
    bool unsereOffen = false;
    GuiLog log;
    WizardTreiber::Ende ende = WizardTreiber::Ende::NieGelaufen;
    wxTEST_DIALOG(
        {
            ende = Start([&](WizardTreiber& t) {
                Fuelle(t, e, m_frame);
                // Only the run writes under the limit.
                EXPECT_EQ(0, setrlimit(RLIMIT_FSIZE, &grenze));
            });
            WarteBis([&] { return logBox.gesehen; }, 500);
        },
        UnsereBox(&box, &unsereOffen,
                  [&] {
                      EXPECT_EQ(0, setrlimit(RLIMIT_FSIZE, &frei));
                      // The window already shows the run as ended.
                      wxGauge* bar = Z::Gauge(*m_frame);
                      ASSERT_NE(bar, nullptr);
                      EXPECT_EQ(bar->GetRange(), zeilen);
                      EXPECT_EQ(bar->GetValue(), 0);
                      EXPECT_EQ(U8(Z::ZeilenText(*m_frame)->GetLabelText()), "");
                  }),
        // A write cut short at the limit is not logged; one that fails is.
        ExpectLogBox(&logBox, &unsereOffen).Optional());
    EXPECT_EQ(0, setrlimit(RLIMIT_FSIZE, &frei));
    std::signal(SIGXFSZ, altesSignal);
    EXPECT_EQ(WizardTreiber::Ende::Fertig, ende);

    PruefeFehlerbox(box, L"Kann die Ausgabedatei nicht schreiben", m_frame);
    EXPECT_FALSE(logBox.ueberUnserer) << "the toolkit's box came up on top of ours";
    EXPECT_EQ(logBox.gesehen, !log.meldungen.empty());
    ASSERT_TRUE(wxFileExists(e.ausgabe));
    EXPECT_EQ(0u, Bytes(e.ausgabe).size()) << "a truncated output took the file's place";
    wxArrayString dateien;
    wxDir::GetAllFiles(m_ordner.Pfad(), &dateien);
    EXPECT_EQ(2u, dateien.size()) << "a temporary file was left behind";
    EXPECT_EQ(inhalt, Bytes(eingabe)) << "input changed";
    PruefeZusammenfassung(e, REISEPLANER, L"Wegepunkte");
}

TEST_F(RovakStartTest, AnEmptyInputGivesABarOfRangeZeroAndAnEmptyFile)
{
    const Eingaben e{m_ordner.Datei(wxS("leer.txt")), PLANER_REISEPLANER_602, ART_ROUTE, wxS("25"),
                     m_ordner / wxS("aus.txt")};
    EXPECT_EQ(WizardTreiber::Ende::Fertig, Lauf(e));
    ASSERT_TRUE(wxFileExists(e.ausgabe));
    EXPECT_EQ(Bytes(e.ausgabe), "");
    wxGauge* bar = Z::Gauge(*m_frame);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetRange(), 0);
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_EQ(U8(Z::ZeilenText(*m_frame)->GetLabelText()), "");
    PruefeBalkenBild(bar, 0);
}

// What the screen shows while the run goes on, seen at every drawing of the
// panel. Each drawing here takes longer than the interval between two, so
// the run draws at every line and every line's state is seen.
class StartAnzeigeTest : public RovakStartTest
{
protected:
    struct Stand
    {
        int wert;
        int bereich;
        double anteil;     // of GTK's bar
        wxString status;   // the status line's text
        wxString gezeigt;  // what GTK's label holds of it
        wxSize groesse;    // of the status line
        int textBreite;    // of what GTK lays out, in pixels
        int raum;          // from the status line to the panel's right edge
        bool operator==(const Stand& o) const
        {
            return wert == o.wert && bereich == o.bereich && anteil == o.anteil && status == o.status &&
                   gezeigt == o.gezeigt &&
                   groesse == o.groesse && textBreite == o.textBreite && raum == o.raum;
        }
    };

    // A whole run with every drawing of the panel watched; m_imLauf holds
    // from the first drawing of the bar until the command has returned.
    WizardTreiber::Ende BeobachteterLauf(const Eingaben& e)
    {
        Z::Panel(*m_frame)->Bind(wxEVT_PAINT, &StartAnzeigeTest::BeimZeichnen, this);
        return Start([&](WizardTreiber& t) { Fuelle(t, e, m_frame); },
                     [&] {
                         m_imLauf = false;
                         Z::Panel(*m_frame)->Unbind(wxEVT_PAINT, &StartAnzeigeTest::BeimZeichnen, this);
                     });
    }

    void BeimZeichnen(wxPaintEvent& e)
    {
        e.Skip();
        wxGauge* bar = Z::Gauge(*m_frame);
        if (!bar)
        {
            if (!Z::Zusammenfassung(*m_frame)->GetLabel().empty())
                m_zusammenfassungOhneBalken = true;
            return;
        }
        m_imLauf = true;
        wxStaticText* status = Z::ZeilenText(*m_frame);
        GtkLabel* label = GTK_LABEL(status->GetHandle());
        int textBreite = 0;
        pango_layout_get_pixel_size(gtk_label_get_layout(label), &textBreite, nullptr);
        const Stand stand{bar->GetValue(),
                          bar->GetRange(),
                          gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(bar->GetHandle())),
                          status->GetLabelText(),
                          wxString::FromUTF8(gtk_label_get_text(label)),
                          status->GetSize(),
                          textBreite,
                          Z::Panel(*m_frame)->GetClientSize().x - status->GetPosition().x};
        if (m_staende.empty() || !(m_staende.back() == stand))
            m_staende.push_back(stand);
        if (m_beimZeichnen)
            m_beimZeichnen();
        wxMilliSleep(110);
    }

    std::vector<Stand> m_staende;
    std::function<void()> m_beimZeichnen;
    bool m_imLauf = false;
    bool m_zusammenfassungOhneBalken = false;
};

TEST_F(StartAnzeigeTest, TheBarAndTheStatusLineFollowTheLines)
{
    const Eingaben e{DATEN + "reiseplaner602.txt", PLANER_REISEPLANER_602, ART_WEGEPUNKTE, wxS("25"),
                     m_ordner / wxS("a.txt")};
    const std::vector<wxString> zeilen = Zeilen(e.eingabe);
    ASSERT_EQ(zeilen.size(), 9u);
    // Line 6 holds an "&", shown as it is while line 7 is converted.
    ASSERT_NE(zeilen[6].Find('&'), wxNOT_FOUND);

    EXPECT_EQ(WizardTreiber::Ende::Fertig, BeobachteterLauf(e));
    PruefeFertig(e, "reiseplaner602-wegepunkte.txt", 9);

    // Line i is converted while the bar stands at i and the status line
    // shows the line before it, the whole line: nothing for lines 0 and 1,
    // never the last. The status line is drawn as large as its text, the
    // size it takes by itself when given that text outside a run.
    wxStaticText* status = Z::ZeilenText(*m_frame);
    ASSERT_EQ(9u, m_staende.size());
    for (size_t i = 0; i < m_staende.size(); ++i)
    {
        SCOPED_TRACE(i);
        const wxString zeile = i < 2 ? wxString() : zeilen[i - 1];
        status->SetLabelText(zeile);
        EXPECT_EQ(static_cast<int>(i), m_staende[i].wert);
        EXPECT_EQ(9, m_staende[i].bereich);
        EXPECT_DOUBLE_EQ(i / 9.0, m_staende[i].anteil) << "GTK's bar shows another value";
        EXPECT_EQ(U8(zeile), U8(m_staende[i].status));
        EXPECT_EQ(U8(zeile), U8(m_staende[i].gezeigt)) << "the screen shows another text";
        EXPECT_EQ(status->GetSize(), m_staende[i].groesse) << "the status line is not fitted to its text";
    }
    status->SetLabelText(wxString());
}

// Lines far longer than any window, as in a damaged file: the status line
// shows the start of each, as far as the window reaches, and what GTK is
// given of it does not grow with the line. The lines carry no point, so
// the file is the one the run writes without them.
TEST_F(StartAnzeigeTest, ALongLineShowsItsStartAsFarAsTheWindowReaches)
{
    // Latin-1, with an "&" in every piece and no tab.
    const std::string stueck = "Stra\xdf" "e & \xc4" "cker \xfc" "ber Br\xfc" "cken; ";
    std::string lang;
    while (lang.size() < 300000)
        lang += stueck;
    const std::string kurz = lang.substr(0, 30000);
    // Lines 2 and 4, shown while lines 3 and 5 are converted.
    const std::string planer = Bytes(DATEN + "reiseplaner602.txt");
    const size_t nachZeile1 = ZeilenAnfang(planer, 2);
    const size_t nachZeile2 = ZeilenAnfang(planer, 3);
    const std::string bytes = planer.substr(0, nachZeile1) + kurz + "\r\n" +
                              planer.substr(nachZeile1, nachZeile2 - nachZeile1) + lang + "\r\n" +
                              planer.substr(nachZeile2);
    const Eingaben e{m_ordner / wxS("beschaedigt.txt"), PLANER_REISEPLANER_602, ART_TRACK, wxS("25"),
                     m_ordner / wxS("a.txt")};
    SchreibBytes(e.eingabe, bytes);
    const std::vector<wxString> zeilen = Zeilen(e.eingabe);
    ASSERT_EQ(11u, zeilen.size());
    ASSERT_EQ(kurz.size(), zeilen[2].length());
    ASSERT_EQ(lang.size(), zeilen[4].length());

    EXPECT_EQ(WizardTreiber::Ende::Fertig, BeobachteterLauf(e));
    PruefeFertig(e, "reiseplaner602-track.txt", 11);

    std::vector<wxString> gezeigt;
    for (int zeile : {2, 4})
    {
        SCOPED_TRACE(zeile);
        const auto stand = std::find_if(m_staende.begin(), m_staende.end(),
                                        [&](const Stand& s) { return s.wert == zeile + 1; });
        ASSERT_NE(stand, m_staende.end());
        EXPECT_TRUE(stand->status == zeilen[zeile]) << "the status line does not hold the line";
        EXPECT_TRUE(zeilen[zeile].StartsWith(stand->gezeigt)) << "GTK shows another text";
        // As wide as the whole line would be within the window: the text
        // and the status line reach past its right edge.
        EXPECT_GE(stand->textBreite, stand->raum);
        EXPECT_GE(stand->groesse.x, stand->raum);
        EXPECT_LE(stand->gezeigt.length(), 4000u) << "GTK lays out more than any window shows";
        gezeigt.push_back(stand->gezeigt);
    }
    ASSERT_EQ(2u, gezeigt.size());
    EXPECT_EQ(gezeigt[0].length(), gezeigt[1].length()) << "what GTK is given depends on the line's length";
    EXPECT_TRUE(gezeigt[0] == gezeigt[1]);
}

// A damaged line that starts with characters GTK draws without width: the
// status line shows the text behind them.
TEST_F(StartAnzeigeTest, ALineOfSoftHyphensShowsTheTextBehindThem)
{
    const std::string sichtbar = "Hinter den Trennstrichen";
    const std::string planer = Bytes(DATEN + "reiseplaner602.txt");
    const size_t nachZeile1 = ZeilenAnfang(planer, 2);
    const Eingaben e{m_ordner / wxS("trennstriche.txt"), PLANER_REISEPLANER_602, ART_TRACK, wxS("25"),
                     m_ordner / wxS("a.txt")};
    SchreibBytes(e.eingabe, planer.substr(0, nachZeile1) + std::string(1000, '\xAD') + sichtbar + "\r\n" +
                                planer.substr(nachZeile1));

    EXPECT_EQ(WizardTreiber::Ende::Fertig, BeobachteterLauf(e));
    PruefeFertig(e, "reiseplaner602-track.txt", 10);
    // Line 2, shown while line 3 is converted.
    const auto stand =
        std::find_if(m_staende.begin(), m_staende.end(), [](const Stand& s) { return s.wert == 3; });
    ASSERT_NE(stand, m_staende.end());
    EXPECT_TRUE(stand->gezeigt.EndsWith(wxString(sichtbar)))
        << "GTK shows " << stand->gezeigt.length() << " characters";
    EXPECT_GT(stand->textBreite, 0) << "GTK draws nothing";
}

// A control's place as GTK gave it, in the pixels of `bezug`.
wxRect GtkRechteck(wxWindow* control, wxWindow* bezug)
{
    GtkWidget* widget = GTK_WIDGET(control->GetHandle());
    int x = 0, y = 0;
    EXPECT_TRUE(gtk_widget_translate_coordinates(widget, GTK_WIDGET(bezug->GetHandle()), 0, 0, &x, &y));
    GtkAllocation platz;
    gtk_widget_get_allocation(widget, &platz);
    return wxRect(x, y, platz.width, platz.height);
}

// How far down a label's lines of text reach in it, not counting the empty
// line GTK keeps after a final line break.
int TextBis(wxStaticText* text)
{
    GtkLabel* label = GTK_LABEL(text->GetHandle());
    int x = 0, y = 0;
    gtk_label_get_layout_offsets(label, &x, &y);
    GtkAllocation platz;
    gtk_widget_get_allocation(GTK_WIDGET(label), &platz);
    int bis = 0;
    PangoLayoutIter* zeile = pango_layout_get_iter(gtk_label_get_layout(label));
    do
    {
        PangoRectangle logisch;
        pango_layout_iter_get_line_extents(zeile, nullptr, &logisch);
        if (pango_layout_iter_get_line_readonly(zeile)->length > 0)
            bis = PANGO_PIXELS_CEIL(logisch.y + logisch.height);
    } while (pango_layout_iter_next_line(zeile));
    pango_layout_iter_free(zeile);
    return y - platz.y + bis;
}

// A label is drawn cut where GTK gave it less room than its text needs.
void PruefeUngeschnitten(wxStaticText* text)
{
    GtkWidget* widget = GTK_WIDGET(text->GetHandle());
    GtkRequisition braucht;
    gtk_widget_get_preferred_size(widget, &braucht, nullptr);
    GtkAllocation hat;
    gtk_widget_get_allocation(widget, &hat);
    EXPECT_GE(hat.height, braucht.height) << "cuts \"" << gtk_label_get_text(GTK_LABEL(widget)) << "\"";
}

// The summary, the status line and the bar as GTK lays them out: at their
// fixed places where the font leaves room, else 5 px below the control
// above; none cut or covering another, all within the panel, and the
// panel and the status bar within the window.
void PruefeAnordnung(RovakFrame* frame)
{
    wxPanel* panel = Z::Panel(*frame);
    wxStaticText* zusammenfassung = Z::Zusammenfassung(*frame);
    wxStaticText* status = Z::ZeilenText(*frame);
    const wxRect text = GtkRechteck(zusammenfassung, panel);
    const wxRect zeile = GtkRechteck(status, panel);
    const wxRect balken = GtkRechteck(Z::Gauge(*frame), panel);
    const int textBis = text.y + TextBis(zusammenfassung);
    const int zeileBis = zeile.GetBottom() + 1;
    EXPECT_EQ(0, text.x);
    EXPECT_EQ(5, text.y);
    EXPECT_EQ(0, zeile.x);
    EXPECT_EQ(textBis <= 200 ? 200 : textBis + 5, zeile.y) << "the summary's text ends at " << textBis;
    EXPECT_EQ(90, balken.x);
    EXPECT_EQ(zeileBis <= 230 ? 230 : zeileBis + 5, balken.y) << "the status line ends at " << zeileBis;
    EXPECT_EQ(250, balken.width);
    EXPECT_EQ(30, balken.height);
    EXPECT_LE(textBis, zeile.y) << "the status line covers the summary";
    EXPECT_LE(textBis, balken.y) << "the bar covers the summary";
    EXPECT_FALSE(zeile.Intersects(balken)) << "the bar covers the status line";
    PruefeUngeschnitten(zusammenfassung);
    PruefeUngeschnitten(status);

    const wxRect innen = GtkRechteck(panel, frame);
    const wxRect leiste = GtkRechteck(frame->GetStatusBar(), frame);
    const int fensterHoehe = gdk_window_get_height(gtk_widget_get_window(GTK_WIDGET(frame->GetHandle())));
    EXPECT_LE(balken.GetBottom() + 1, innen.height) << "the bar is cut";
    EXPECT_LE(innen.GetBottom() + 1, leiste.y) << "the status bar covers the panel";
    EXPECT_LE(leiste.GetBottom() + 1, fensterHoehe) << "the status bar is cut";
    if (zeile.y == 200 && balken.y == 230)
    {
        EXPECT_EQ(wxSize(450, 350), frame->GetSize()) << "the window changed its size where all fits";
    }
}

// With long names in the summary, during the run (a line in the status
// line) and after it; run again under large GTK fonts.
TEST_F(StartAnzeigeTest, TheWindowHoldsItsControlsWithoutOverlapsAtAnyFont)
{
    const wxString eingabe =
        m_ordner / wxString::FromUTF8("Routenbeschreibung Karlsruhe - Heidelberg über die Bergstraße & zurück.txt");
    ASSERT_TRUE(wxCopyFile(DATEN + "reiseplaner602.txt", eingabe));
    const Eingaben e{eingabe, PLANER_REISEPLANER_602, ART_WEGEPUNKTE, wxS("25"),
                     m_ordner / wxString::FromUTF8("Wegepunkte für das GPS-Gerät, Karlsruhe - Heidelberg.txt")};
    int geprueft = 0;
    m_beimZeichnen = [&] {
        if (Z::ZeilenText(*m_frame)->GetLabelText().empty())
            return;
        SCOPED_TRACE(testing::Message() << "line " << Z::Gauge(*m_frame)->GetValue());
        PruefeAnordnung(m_frame);
        ++geprueft;
    };
    EXPECT_EQ(WizardTreiber::Ende::Fertig, BeobachteterLauf(e));
    PruefeFertig(e, "reiseplaner602-wegepunkte.txt", 9);
    EXPECT_GT(geprueft, 0) << "no drawing with a line in the status line";
    PruefeZusammenfassung(e, REISEPLANER, L"Wegepunkte");
    SCOPED_TRACE("after the run");
    PruefeAnordnung(m_frame);
}

// The summary is drawn before the input is read, so that a long read shows
// it instead of what the closed wizard left on the screen.
TEST_F(StartAnzeigeTest, TheSummaryIsOnScreenBeforeTheInputIsRead)
{
    const Eingaben e{DATEN + "mapguide.txt", PLANER_MAPGUIDE_6, ART_TRACK, wxS("25"), m_ordner / wxS("a.txt")};
    EXPECT_EQ(WizardTreiber::Ende::Fertig, BeobachteterLauf(e));
    EXPECT_TRUE(m_zusammenfassungOhneBalken);
    PruefeFertig(e, "mapguide6-track.txt", 8);
}

// The run handles nothing else while it draws: what the program queued
// waits until the command has returned, and closing the window hides it
// but lets the run write its whole file.
TEST_F(StartAnzeigeTest, NothingElseRunsDuringTheRun)
{
    const Eingaben e{DATEN + "mapguide.txt", PLANER_MAPGUIDE_6, ART_ROUTE, wxS("3"), m_ordner / wxS("a.txt")};
    int zeichnungen = 0;
    int gelaufen = 0;
    int waehrendDesLaufs = 0;
    m_beimZeichnen = [&] {
        if (++zeichnungen == 1)
        {
            wxTheApp->CallAfter([&] {
                ++gelaufen;
                if (m_imLauf)
                    ++waehrendDesLaufs;
            });
        }
        else if (zeichnungen == 4)
            m_frame->Close();
    };
    EXPECT_EQ(WizardTreiber::Ende::Fertig, BeobachteterLauf(e));
    EXPECT_GE(zeichnungen, 4);
    EXPECT_EQ(Bytes(DATEN + "mapguide6-route3.txt"), Bytes(e.ausgabe));
    EXPECT_TRUE(WarteBis([&] { return gelaufen == 1; }));
    EXPECT_EQ(0, waehrendDesLaufs);
    EXPECT_TRUE(WarteBis([this] { return !m_ref; })) << "the window was not closed after the run";
}

// Ctrl+S pressed during a long run reaches GTK's queue like any key from the
// X server; it may start the next run only once this one has returned.
TEST_F(StartAnzeigeTest, AKeyPressedDuringTheRunWaitsUntilItHasEnded)
{
    const Eingaben e{DATEN + "mapguide.txt", PLANER_MAPGUIDE_6, ART_ROUTE, wxS("3"), m_ordner / wxS("a.txt")};
    int zeichnungen = 0;
    int waehrendDesLaufs = 0;
    int danach = 0;
    // Stands in for the Start command the key would give, so that no second
    // wizard opens.
    const auto befehl = [&](wxCommandEvent&) { ++(m_imLauf ? waehrendDesLaufs : danach); };
    m_beimZeichnen = [&] {
        if (++zeichnungen != 1)
            return;
        m_frame->Bind(wxEVT_MENU, befehl, 101);
        TasteInWarteschlange(m_frame, GDK_KEY_s, true);
    };
    EXPECT_EQ(WizardTreiber::Ende::Fertig, BeobachteterLauf(e));
    EXPECT_GE(zeichnungen, 3) << "the run ended before the key could be handled";
    EXPECT_TRUE(WarteBis([&] { return danach > 0; })) << "the key never arrived";
    m_frame->Unbind(wxEVT_MENU, befehl, 101);
    EXPECT_EQ(0, waehrendDesLaufs) << "the key was handled during the run";
    EXPECT_EQ(1, danach);
    EXPECT_EQ(Bytes(DATEN + "mapguide6-route3.txt"), Bytes(e.ausgabe));
}
}
