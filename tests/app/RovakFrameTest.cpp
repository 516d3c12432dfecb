#include "Bildschirm.h"
#include "FensterHilfen.h"
#include "RovakFrameZugriff.h"
#include "RovakKonvert.h"
#include "RovakTestHook.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/menu.h>
#include <wx/regex.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
using Z = RovakFrameZugriff;

const long BOX_STIL = wxOK | wxICON_NONE;

// Builds the main window as the program does, answering its about box.
class RovakFrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        importDatei = "vorher.txt";
        wxTEST_DIALOG(m_frame = new RovakFrame("Rovak"),
                      ExpectBoxMitBlick(wxID_OK, &m_startBox, [this](wxMessageDialog* dlg) {
                          m_fensterBeiBox = FensterSichtbar(dlg);
                          m_fensterLeerBeiBox = NochLeer();
                      }));
        m_ref = m_frame;
    }

    void TearDown() override
    {
        if (m_ref)
            m_ref->Destroy();
        EXPECT_TRUE(WarteBis([this] { return !m_ref; }));
    }

    void Zeigen()
    {
        m_frame->Show();
        ASSERT_TRUE(WarteBis([this] { return m_frame->IsShownOnScreen(); }));
    }

    // The window under construction has neither menu nor status bar nor
    // child windows yet.
    static bool NochLeer()
    {
        const RovakFrame* f = HauptFenster();
        return f && !f->GetMenuBar() && !f->GetStatusBar() && f->GetChildren().empty();
    }

    RovakFrame* m_frame = nullptr;
    wxWeakRef<RovakFrame> m_ref;
    BoxInfo m_startBox;
    bool m_fensterBeiBox = true;
    bool m_fensterLeerBeiBox = false;
};

TEST_F(RovakFrameTest, UeberBoxKommtZuerstUndDasFensterBleibtVerborgen)
{
    EXPECT_FALSE(m_fensterBeiBox);
    EXPECT_TRUE(m_fensterLeerBeiBox);
    EXPECT_EQ(m_startBox.caption, L"Über rovak");
    EXPECT_EQ(m_startBox.style & (wxOK | wxCANCEL | wxYES_NO | wxICON_MASK), BOX_STIL);
    // The window asks to be the box's parent, but a hidden window cannot be
    // one: the toolkit shows this first box without a parent.
    EXPECT_FALSE(m_frame->IsShown());
    EXPECT_EQ(importDatei, "");
}

TEST_F(RovakFrameTest, FensterPanelUndTexte)
{
    Zeigen();
    EXPECT_EQ(m_frame->GetTitle(), "Rovak");
    EXPECT_EQ(m_frame->GetSize(), wxSize(450, 350));

    wxPanel* panel = Z::Panel(*m_frame);
    ASSERT_NE(panel, nullptr);
    std::vector<wxWindow*> kinder;
    for (wxWindow* w : m_frame->GetChildren())
        if (w != m_frame->GetStatusBar() && w != m_frame->GetMenuBar())
            kinder.push_back(w);
    EXPECT_EQ(kinder, std::vector<wxWindow*>{panel});
    EXPECT_EQ(panel->GetBackgroundColour(), *wxWHITE);
    EXPECT_TRUE(panel->HasFlag(wxTAB_TRAVERSAL));
    EXPECT_TRUE(panel->HasFlag(wxNO_BORDER));
    EXPECT_TRUE(WarteBis([&] { return panel->GetSize() == m_frame->GetClientSize(); }))
        << "panel does not fill the client area";

    const struct
    {
        wxStaticText* text;
        wxPoint pos;
    } texte[] = {{Z::Zusammenfassung(*m_frame), wxPoint(0, 5)}, {Z::ZeilenText(*m_frame), wxPoint(0, 200)}};
    std::vector<wxWindow*> erwarteteKinder;
    for (const auto& t : texte)
    {
        ASSERT_NE(t.text, nullptr);
        EXPECT_EQ(t.text->GetParent(), panel);
        EXPECT_EQ(t.text->GetLabel(), "");
        EXPECT_EQ(t.text->GetPosition(), t.pos);
        EXPECT_FALSE(t.text->HasFlag(wxST_NO_AUTORESIZE));
        erwarteteKinder.push_back(t.text);
    }
    // No progress bar until a conversion has run.
    EXPECT_EQ(Z::Gauge(*m_frame), nullptr);
    std::vector<wxWindow*> panelKinder(panel->GetChildren().begin(), panel->GetChildren().end());
    EXPECT_EQ(panelKinder, erwarteteKinder);

    wxStatusBar* status = m_frame->GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetFieldsCount(), 1);
    EXPECT_TRUE(status->HasFlag(wxSTB_SIZEGRIP));
    EXPECT_EQ(status->GetStatusText(0), "");
}

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double Leuchtdichte(double r, double g, double b)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The contrast of a colour against white, from 1 (white itself) to 21
// (black); 4.5 is what readable text needs.
double KontrastZuWeiss(const GdkRGBA& farbe)
{
    return 1.05 / (Leuchtdichte(farbe.red, farbe.green, farbe.blue) + 0.05);
}

// The colour GTK draws a widget's text with, after theme and program.
GdkRGBA Textfarbe(GtkWidget* widget)
{
    GtkStyleContext* stil = gtk_widget_get_style_context(widget);
    GdkRGBA farbe;
    gtk_style_context_get_color(stil, gtk_style_context_get_state(stil), &farbe);
    return farbe;
}

// Pixels of the window's area that are dark enough to be read on white.
int DunklePixel(wxWindow* fenster)
{
    const Bildausschnitt bild = Bildschirmbild(fenster);
    int dunkel = 0;
    for (int y = 0; y < bild.hoehe; ++y)
        for (int x = 0; x < bild.breite; ++x)
        {
            const unsigned char* p = bild.Pixel(x, y);
            if (KontrastZuWeiss(GdkRGBA{p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, 1}) >= 4.5)
                ++dunkel;
        }
    return dunkel;
}

// The panel stays white under every theme, dark ones included (the suite
// runs again under one), so its two texts must be dark under every theme.
TEST_F(RovakFrameTest, TexteAufDemWeissenPanelSindUnterJedemThemaDunkel)
{
    // What the theme gives a label of its own, for comparison.
    GtkWidget* fenster = gtk_offscreen_window_new();
    GtkWidget* themenLabel = gtk_label_new("Thema");
    gtk_container_add(GTK_CONTAINER(fenster), themenLabel);
    const GdkRGBA themenFarbe = Textfarbe(themenLabel);
    gtk_widget_destroy(fenster);
    const char* thema = std::getenv("GTK_THEME");
    if (thema && std::strstr(thema, ":dark"))
    {
        EXPECT_LT(KontrastZuWeiss(themenFarbe), 1.5) << "the theme " << thema << " draws no light text";
    }

    Zeigen();
    wxStaticText* zusammenfassung = Z::Zusammenfassung(*m_frame);
    wxStaticText* zeile = Z::ZeilenText(*m_frame);
    zusammenfassung->SetLabelText(wxS("Importdatei:\nroute.txt\n\nEingabeformat:\nmap+guide 6\n"));
    zeile->SetLabelText(wxS("Zeile 12: Hamburg 53 33 N 9 59 E"));
    for (wxStaticText* text : {zusammenfassung, zeile})
    {
        SCOPED_TRACE(text->GetLabelText().utf8_str().data());
        const GdkRGBA farbe = Textfarbe(GTK_WIDGET(text->GetHandle()));
        EXPECT_GE(KontrastZuWeiss(farbe), 4.5)
            << "text colour rgb(" << farbe.red << ", " << farbe.green << ", " << farbe.blue << ")";
        int dunkel = 0;
        EXPECT_TRUE(WarteBis([&] { return (dunkel = DunklePixel(text)) >= 100; }, 3000))
            << dunkel << " dark pixels on screen";
    }
    // The panel itself stays white below the texts.
    const Bildausschnitt panel = Bildschirmbild(Z::Panel(*m_frame));
    ASSERT_GT(panel.hoehe, 190);
    const unsigned char* p = panel.Pixel(panel.breite - 5, 150);
    EXPECT_EQ(std::vector<int>({255, 255, 255}), std::vector<int>({p[0], p[1], p[2]}));
}

struct MenuEintrag
{
    int id;  // wxID_SEPARATOR for a separator
    const wchar_t* text;
    const wchar_t* hilfe;
};

TEST_F(RovakFrameTest, MenuesMitIdsTextenUndHilfetexten)
{
    const struct
    {
        const wchar_t* titel;
        std::vector<MenuEintrag> eintraege;
    } menues[] = {
        {L"&Datei",
         {{101, L"&Start...\tCtrl-S", L"Assistenten starten"},
          {wxID_SEPARATOR, L"", L""},
          {100, L"&Beenden\tAlt-F4", L"Programm beenden"}}},
        {L"&Hilfe", {{1000, L"&Über", L"Information über das Programm"}}},
    };
    wxMenuBar* leiste = m_frame->GetMenuBar();
    ASSERT_NE(leiste, nullptr);
    ASSERT_EQ(leiste->GetMenuCount(), 2u);
    for (size_t m = 0; m < 2; ++m)
    {
        SCOPED_TRACE(menues[m].titel);
        EXPECT_EQ(leiste->GetMenuLabel(m), menues[m].titel);
        const wxMenuItemList& items = leiste->GetMenu(m)->GetMenuItems();
        ASSERT_EQ(items.size(), menues[m].eintraege.size());
        size_t i = 0;
        for (const wxMenuItem* item : items)
        {
            const MenuEintrag& e = menues[m].eintraege[i++];
            if (e.id == wxID_SEPARATOR)
            {
                EXPECT_TRUE(item->IsSeparator());
                continue;
            }
            EXPECT_EQ(item->GetId(), e.id);
            EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
            EXPECT_EQ(item->GetItemLabel(), e.text);
            EXPECT_EQ(item->GetHelp(), e.hilfe);
        }
    }
}

TEST_F(RovakFrameTest, MarkierterMenuepunktZeigtSeineHilfeInDerStatusleiste)
{
    Zeigen();
    const std::pair<int, const wchar_t*> faelle[] = {
        {101, L"Assistenten starten"}, {100, L"Programm beenden"}, {1000, L"Information über das Programm"}};
    for (const auto& [id, hilfe] : faelle)
    {
        wxMenuEvent ereignis(wxEVT_MENU_HIGHLIGHT, id);
        ereignis.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(ereignis);
        EXPECT_EQ(m_frame->GetStatusBar()->GetStatusText(0), hilfe) << id;
    }
}

TEST_F(RovakFrameTest, StrgSUndAltF4SendenIhreBefehle)
{
    Zeigen();
    std::vector<int> befehle;
    // Bound handlers run before the event table; not skipping keeps the
    // window open for the second key.
    m_frame->Bind(wxEVT_MENU, [&](wxCommandEvent& e) { befehle.push_back(e.GetId()); });

    // Through GTK's queue rather than the X server, whose input focus
    // another program on the display may hold; the built program gets its
    // keys from the X server in the end-to-end tests.
    TasteInWarteschlange(m_frame, GDK_KEY_s, true);
    EXPECT_TRUE(WarteBis([&] { return befehle.size() == 1; }));
    TasteInWarteschlange(m_frame, GDK_KEY_F4, false, true);
    EXPECT_TRUE(WarteBis([&] { return befehle.size() == 2; }));
    EXPECT_EQ(befehle, (std::vector<int>{101, 100}));
}

TEST_F(RovakFrameTest, UeberZeigtDieselbeBoxModalUeberDemFenster)
{
    Zeigen();
    BoxInfo box;
    bool fensterSichtbar = false;
    bool ausgefuehrt = false;
    wxTEST_DIALOG(ausgefuehrt = m_frame->ProcessCommand(1000),
                  ExpectBoxMitBlick(wxID_OK, &box, [&](wxMessageDialog*) {
                      fensterSichtbar = m_frame->IsShown();
                  }));
    EXPECT_TRUE(ausgefuehrt);
    EXPECT_TRUE(fensterSichtbar);
    EXPECT_EQ(box.message, m_startBox.message);
    EXPECT_EQ(box.caption, L"Über rovak");
    EXPECT_EQ(box.style & (wxOK | wxCANCEL | wxYES_NO | wxICON_MASK), BOX_STIL);
    EXPECT_EQ(box.parent, m_frame);
}

TEST_F(RovakFrameTest, BeendenSchliesstSofortOhneFrage)
{
    Zeigen();
    bool geschlossen = false;
    bool konnteVeto = true;
    m_frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& e) {
        geschlossen = true;
        konnteVeto = e.CanVeto();
        e.Skip();
    });
    // A question box would fail the test through the unexpected-dialog guard.
    EXPECT_TRUE(m_frame->ProcessCommand(100));
    EXPECT_TRUE(geschlossen);
    EXPECT_FALSE(konnteVeto);
    EXPECT_TRUE(WarteBis([this] { return !m_ref; })) << "main window not destroyed";
}

TEST_F(RovakFrameTest, UeberTextZeileFuerZeile)
{
    const wchar_t* const erwartet[25] = {
        L"Dies ist ein kleines Hilfsprogramm, mit dem man Routenbeschreibungen,",
        L"die mit dem Programmen Map and Guide oder Marco Polo Travel Center",
        L"(CAS Software AG) gespeichert wurden, in Routendateien umsetzen kann,",
        L"die von Waypoint+ (mit Dank an seinen Autor) oder GPS Trackmaker",
        L"gelesen und auf GPS-Geräte geladen werden können.",
        L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"",
        L"Das Rovak-Projekt",
        L"",
        L"Die jeweils aktuellste Fassung des Programm finden Sie auf der Webseite",
        L"https://rovak.example.org/",
        L"",
    };
    const wxArrayString zeilen = wxSplit(m_startBox.message, '\n', '\0');
    ASSERT_EQ(zeilen.size(), 26u) << m_startBox.message.utf8_str().data();
    for (size_t i = 0; i < 25; ++i)
        EXPECT_EQ(zeilen[i], erwartet[i]) << "line " << i + 1;

    // The build's date and time as the compiler writes them: "Oct 15 2002 22:05:12".
    const wxRegEx datumszeile(
        "^Dies ist Version 2\\.5, erstellt am: "
        "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 123][0-9] [0-9]{4} "
        "([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$");
    ASSERT_TRUE(datumszeile.IsValid());
    EXPECT_TRUE(datumszeile.Matches(zeilen[25])) << zeilen[25].utf8_str().data();
}
}
