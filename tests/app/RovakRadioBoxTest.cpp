// The arrow keys in the radio boxes of the planner page and the output kind
// page: real key events through GTK's queue, inside a running wizard. What
// GTK shows (the dot, the focus), what the box reports and what the page
// stores must agree after every key.

#include "Bildschirm.h"
#include "RovakPageTest.h"

#include "Einstellungen.h"

#include <wx/radiobox.h>

#include <gdk/gdkkeysyms.h>

#include <vector>

namespace
{
struct Schritt
{
    unsigned taste;
    int wahl; // the choice selected and focused after the key
};

struct Tastenfall
{
    const char* name;
    int seite;      // 1: planner page, 2: output kind page
    std::vector<Schritt> schritte;
    int gespeichert; // eingabeFormat or ausgabeFormat once the page is left
};

// From the preselected second choice; past either end the other end
// follows, and in one column Left and Right go up and down.
const Tastenfall TASTENFAELLE[] = {
    {"PlanerRunterZuMapGuide6", 1, {{GDK_KEY_Down, 2}, {GDK_KEY_Down, 3}}, 2},
    {"PlanerRundHerum",
     1,
     {{GDK_KEY_Up, 0}, {GDK_KEY_Up, 5}, {GDK_KEY_Down, 0}, {GDK_KEY_Right, 1}, {GDK_KEY_Left, 0},
      {GDK_KEY_KP_Up, 5}, {GDK_KEY_Left, 4}},
     3},
    {"ArtRunter", 2, {{GDK_KEY_Down, 2}}, 2},
    {"ArtRundHerum",
     2,
     {{GDK_KEY_Down, 2}, {GDK_KEY_Down, 0}, {GDK_KEY_Up, 2}, {GDK_KEY_Left, 1}, {GDK_KEY_KP_Down, 2},
      {GDK_KEY_Right, 0}},
     0},
};

void PrintTo(const Tastenfall& f, std::ostream* os)
{
    *os << f.name;
}

class PfeiltastenTest : public RovakPageTest, public testing::WithParamInterface<Tastenfall>
{
};

TEST_P(PfeiltastenTest, ArrowKeysSelectTheChoiceTheyMoveTo)
{
    const Tastenfall& f = GetParam();
    Lauf([&](WizardTreiber& t) {
        GeheZu(t, Seite(f.seite));
        auto* box = Control<wxRadioBox>(Seite(f.seite), 1);
        ASSERT_TRUE(box);
        std::vector<int> gemeldet;
        box->Bind(wxEVT_RADIOBOX, [&](wxCommandEvent& e) {
            EXPECT_EQ(box, e.GetEventObject());
            EXPECT_EQ(U8(box->GetString(static_cast<unsigned>(e.GetInt()))), U8(e.GetString()));
            gemeldet.push_back(e.GetInt());
        });
        // A user arriving on the page is in the box, on its selected choice.
        ASSERT_EQ(1, FokussierteWahl(box));
        ASSERT_EQ(1, GezeigteWahl(box));

        std::vector<int> erwartet;
        for (const Schritt& s : f.schritte)
        {
            SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << s.taste << " to choice " << std::dec
                                            << s.wahl);
            ASSERT_TRUE(DrueckeTaste(box, s.taste)) << "GTK did not take the key";
            EXPECT_EQ(s.wahl, FokussierteWahl(box)) << "the focus";
            EXPECT_EQ(s.wahl, GezeigteWahl(box)) << "the dot";
            EXPECT_EQ(s.wahl, box->GetSelection());
            erwartet.push_back(s.wahl);
            EXPECT_EQ(erwartet, gemeldet) << "selection events, as a click sends them";
        }

        // Other keys are the box's as before: Tab leaves it, choice unchanged.
        ASSERT_TRUE(DrueckeTaste(box, GDK_KEY_Tab));
        EXPECT_EQ(-1, FokussierteWahl(box));
        EXPECT_EQ(f.schritte.back().wahl, GezeigteWahl(box));
        EXPECT_EQ(erwartet, gemeldet);

        t.Weiter();
    });
    EXPECT_EQ(f.gespeichert, f.seite == 1 ? eingabeFormat : ausgabeFormat);
}

INSTANTIATE_TEST_SUITE_P(Seiten, PfeiltastenTest, testing::ValuesIn(TASTENFAELLE),
                         [](const testing::TestParamInfo<Tastenfall>& i) { return std::string(i.param.name); });
}
