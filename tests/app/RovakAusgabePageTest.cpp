// The output kind page: its controls, and the kind and number it stores
// whenever it is left.

#include "RovakPageTest.h"

#include "Einstellungen.h"

#include <wx/radiobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
TEST_F(RovakPageTest, OutputKindPageShowsItsControlsWithTrackAnd25)
{
    // The children are reached by position 0 to 4 below, so this count guards those indices.
    ASSERT_EQ(5u, m_ausgabe->GetChildren().size());
    auto* einleitung = Control<wxStaticText>(m_ausgabe, 0);
    auto* art = Control<wxRadioBox>(m_ausgabe, 1);
    auto* label = Control<wxStaticText>(m_ausgabe, 2);
    auto* feld = Control<wxTextCtrl>(m_ausgabe, 3);
    auto* rahmen = Control<wxStaticBox>(m_ausgabe, 4);
    ASSERT_TRUE(einleitung && art && label && feld && rahmen);

    EXPECT_EQ(U8(L"Hier müssen Sie auswählen, ob Sie eine Routenbeschreibung\neinen Track oder nur "
                 L"eine Waypoint-Liste erstellen wollen.\n\nSie können hier angeben, wieviele "
                 L"Wegpunkte in eine Route\nintegriert werden sollen. Damit können Sie die Ausgabe "
                 L"an\ndie Fähigkeiten Ihres GPS-Gerätes anpassen. Schauen Sie im\nZweifelsfall im "
                 L"Handbuch Ihres Gerätes nach.\nWenn mehr Wegpunkte als die eingegebene Zahl "
                 L"vorliegen,\nerstellt das Programm automatisch mehrere Routen.\n\nEin Track kann "
                 L"maximal 1024 Wegpunkte enthalten. Bei langen\nStrecken müssen Sie ggf. die "
                 L"Ausgangsdatei manuell kürzen."),
              U8(einleitung->GetLabel()));
    // The introduction sits at the page's top-left corner at exactly its best size, so none of its
    // lines is cut off.
    EXPECT_EQ(wxRect(wxPoint(0, 0), einleitung->GetBestSize()), einleitung->GetRect());

    EXPECT_EQ("Was soll erstellt werden?", U8(art->GetLabel()));
    ASSERT_EQ(3u, art->GetCount());
    EXPECT_EQ("Routenbeschreibung", U8(art->GetString(0)));
    EXPECT_EQ("Track", U8(art->GetString(1)));
    EXPECT_EQ("Wegepunktliste", U8(art->GetString(2)));
    // Index 1, Track, is selected before the user touches the page, matching the untouched first
    // row of AUSGABEN.
    EXPECT_EQ(1, art->GetSelection());
    EXPECT_EQ(1u, art->GetColumnCount());
    EXPECT_TRUE(art->HasFlag(wxRA_SPECIFY_COLS));
    EXPECT_EQ(art->GetBestSize(), art->GetSize());

    EXPECT_EQ(U8(L"Anzahl Wegepunkte pro Route:\n(nur für Routenausgabe benötigt!)"),
              U8(label->GetLabel()));
    EXPECT_EQ(label->GetBestSize(), label->GetSize());
    EXPECT_EQ("25", U8(feld->GetValue()));
    EXPECT_TRUE(feld->IsSingleLine());
    // 25 by 25 where the theme shows four digits in it, else as wide as that.
    EXPECT_EQ(25, feld->GetSize().y);
    // For example, a theme where "0000" needs 40 pixels gives a width of 40; one where it needs 20
    // gives 25.
    EXPECT_EQ(std::max(25, feld->GetSizeFromText(wxS("0000")).x), feld->GetSize().x);
    EXPECT_GE(feld->GetSize().x, feld->GetSizeFromText(wxS("25")).x) << "the number shows in full";
    EXPECT_EQ("", U8(rahmen->GetLabel()));
    for (wxWindow* w : m_ausgabe->GetChildren())
        EXPECT_LT(w->GetId(), 0);

    // The fixed layout where the font leaves room for it; else the radio box
    // moves below the text and the frame to the right of the radio box.
    const wxRect a = art->GetRect();
    const wxRect r = rahmen->GetRect();
    EXPECT_EQ(0, a.x);
    if (einleitung->GetSize().y <= 170)
        EXPECT_EQ(170, a.y);
    else
        EXPECT_GT(a.y, einleitung->GetRect().GetBottom());
    EXPECT_EQ(a.y, r.y);
    // For example, a radio box 120 wide puts the frame at x 140; one 160 wide only needs the frame
    // to start right of x 159.
    if (a.width <= 140)
        EXPECT_EQ(140, r.x);
    else
        EXPECT_GT(r.x, a.GetRight());
    EXPECT_EQ(wxPoint(r.x + 10, r.y + 10), label->GetPosition());
    EXPECT_EQ(r.x + 10, feld->GetPosition().x);
    // The same rule applies inside the frame: a label up to 30 high, starting at r.y + 10, leaves
    // the field at r.y + 40, 10 below it.
    if (label->GetSize().y <= 30)
        EXPECT_EQ(r.y + 40, feld->GetPosition().y);
    else
        EXPECT_GT(feld->GetPosition().y, label->GetRect().GetBottom());
    EXPECT_GE(r.width, 180);
    EXPECT_GE(r.height, 76);
    EXPECT_TRUE(r.Contains(label->GetRect())) << "the frame holds the label";
    EXPECT_TRUE(r.Contains(feld->GetRect())) << "the frame holds the field";
}

// One case: what the user does on the page, and the output kind and waypoint count expected once
// the page is left.
struct Ausgabe
{
    int art;          // index to select, -1: the page left untouched
    const char* text; // field text, null: left at 25
    // Expected in ausgabeFormat.
    int erwartetArt;
    // Expected in wegepunkteProRoute.
    std::int32_t erwartetZahl;
};

// The expected numbers follow the text's leading number. Blanks and a plus sign are skipped.
// Digits are read up to the first other character: "12a" gives 12, "1.5" gives 1 and "0x10" gives
// 0. Text without digits gives 0. Values beyond 32 bits are clamped to the int32 maximum and
// minimum.
const Ausgabe AUSGABEN[] = {
    {-1, nullptr, 1, 25},
    {0, "30", 0, 30},
    {2, " 30", 2, 30},
    {1, "+30", 1, 30},
    {0, "30 Wegepunkte", 0, 30},
    {1, "12a", 1, 12},
    {0, "1.5", 0, 1},
    {0, "007", 0, 7},
    {0, "0x10", 0, 0},
    {0, "-5", 0, -5},
    {0, "abc", 0, 0},
    {0, "", 0, 0},
    {0, "+", 0, 0},
    {0, "99999999999", 0, 2147483647},
    {0, "-99999999999", 0, -2147483647 - 1},
};

// Lets gtest print a case in failure messages as its index and text, with (25) when the field is
// left alone.
void PrintTo(const Ausgabe& a, std::ostream* os)
{
    *os << a.art << " \"" << (a.text ? a.text : "(25)") << "\"";
}

// Each AUSGABEN row runs twice, once leaving by Next and once by Back.
class AusgabeTest : public RovakPageTest, public testing::WithParamInterface<std::tuple<Ausgabe, bool>>
{
};

TEST_P(AusgabeTest, LeavingThePageEitherWayStoresKindAndNumberWithoutAMessage)
{
    const Ausgabe& a = std::get<0>(GetParam());
    const bool vorwaerts = std::get<1>(GetParam());
    Lauf([&](WizardTreiber& t) {
        GeheZu(t, m_ausgabe);
        if (a.art >= 0)
            Control<wxRadioBox>(m_ausgabe, 1)->SetSelection(a.art);
        if (a.text)
            Control<wxTextCtrl>(m_ausgabe, 3)->SetValue(wxString::FromUTF8(a.text));
        // Both directions must store the values; Next must reach the export page and Back the
        // version page.
        vorwaerts ? t.Weiter() : t.Zurueck();
        EXPECT_EQ(vorwaerts ? static_cast<wxWizardPage*>(m_export) : m_version, t.Seite());
    });
    EXPECT_EQ(a.erwartetArt, ausgabeFormat);
    EXPECT_EQ(a.erwartetZahl, wegepunkteProRoute);
}

INSTANTIATE_TEST_SUITE_P(Feldtexte, AusgabeTest, testing::Combine(testing::ValuesIn(AUSGABEN), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Ausgabe, bool>>& i) {
                             // Combine varies the bool fastest, false first, so index / 2 is the
                             // AUSGABEN row; indices 4 and 5, for example, become Fall2Zurueck and
                             // Fall2Weiter.
                             return "Fall" + std::to_string(i.index / 2) +
                                    (std::get<1>(i.param) ? "Weiter" : "Zurueck");
                         });
}
