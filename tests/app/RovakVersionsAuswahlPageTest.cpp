// The planner page: its controls and the input format code each choice
// stores whenever the page is left.

#include "RovakPageTest.h"

#include "Einstellungen.h"

#include <wx/radiobox.h>
#include <wx/stattext.h>

#include <tuple>

namespace
{
TEST_F(RovakPageTest, PlannerPageShowsItsTextAndTheSixChoicesWithTheSecondSelected)
{
    ASSERT_EQ(2u, m_version->GetChildren().size());
    auto* einleitung = Control<wxStaticText>(m_version, 0);
    auto* version = Control<wxRadioBox>(m_version, 1);
    ASSERT_TRUE(einleitung && version);

    EXPECT_EQ(U8(L"Da sich die Formate der Routenbeschreibungen bei den\nProgrammen unterscheiden, "
                 L"müssen Sie hier das Programm und die\nVersion auswählen.\nSie erhalten die "
                 L"Information über Ihre Programmversion des\njeweiligen Programmes, indem Sie dort "
                 L"den Menüpunkt Hilfe\nund dann den Unterpunkt Über ... auswählen."),
              U8(einleitung->GetLabel()));
    EXPECT_EQ(wxRect(wxPoint(0, 0), einleitung->GetBestSize()), einleitung->GetRect());
    // Negative ids mean the controls were created with automatic ids.
    EXPECT_LT(einleitung->GetId(), 0);

    EXPECT_EQ("Versionsauswahl", U8(version->GetLabel()));
    const char* const texte[] = {"Reiseplaner/Travelcenter 5", "Reiseplaner/Travelcenter 6.02",
                                 "Reiseplaner 2002/2003", "map+guide 6", "map+guide 7",
                                 "Motorradplaner 2001/02"};
    ASSERT_EQ(6u, version->GetCount());
    for (unsigned i = 0; i < 6; ++i)
        EXPECT_EQ(texte[i], U8(version->GetString(i)));
    EXPECT_EQ(1, version->GetSelection());
    EXPECT_EQ(1u, version->GetColumnCount());
    EXPECT_TRUE(version->HasFlag(wxRA_SPECIFY_COLS));
    EXPECT_LT(version->GetId(), 0);
    EXPECT_EQ(version->GetBestSize(), version->GetSize());
    EXPECT_EQ(0, version->GetPosition().x);
    // At y 110 where the intro text ends above it, else just below the text.
    if (einleitung->GetSize().y <= 110)
        EXPECT_EQ(110, version->GetPosition().y);
    else
        EXPECT_GT(version->GetPosition().y, einleitung->GetRect().GetBottom());
}

// One case per choice: the radio index to select and the input format code the page must store.
struct Planer
{
    int auswahl; // -1: the radio box left as it was
    int code;
};

// Codes do not follow the index: index 2 stores 5 and index 3 stores 2. The -1 row checks that the
// preselected index 1 stores code 1.
const Planer PLANER[] = {{-1, 1}, {0, 0}, {1, 1}, {2, 5}, {3, 2}, {4, 3}, {5, 4}};

// Lets gtest print the case readably in failure messages.
void PrintTo(const Planer& p, std::ostream* os)
{
    *os << "index " << p.auswahl << " code " << p.code;
}

class PlanerTest : public RovakPageTest, public testing::WithParamInterface<std::tuple<Planer, bool>>
{
};

// Runs every choice in both directions, then checks that the page writes the code again when left
// forward on a second visit.
TEST_P(PlanerTest, LeavingThePageEitherWayStoresTheChoicesCode)
{
    const Planer planer = std::get<0>(GetParam());
    const bool vorwaerts = std::get<1>(GetParam());
    Lauf([&](WizardTreiber& t) {
        GeheZu(t, m_version);
        if (planer.auswahl >= 0)
            Control<wxRadioBox>(m_version, 1)->SetSelection(planer.auswahl);
        vorwaerts ? t.Weiter() : t.Zurueck();
        // The cast gives both branches the common type wxWizardPage*. Forward leads to m_ausgabe,
        // back to m_import.
        EXPECT_EQ(vorwaerts ? static_cast<wxWizardPage*>(m_ausgabe) : m_import, t.Seite());
        EXPECT_EQ(planer.code, eingabeFormat);

        // Back on the page, it still holds the choice and stores it again.
        vorwaerts ? t.Zurueck() : t.Weiter();
        ASSERT_EQ(m_version, t.Seite());
        // Resetting to ALT_EINGABE proves the second leave writes the code again, rather than the
        // old value just remaining.
        eingabeFormat = ALT_EINGABE;
        t.Weiter();
        EXPECT_EQ(planer.code, eingabeFormat);
    });
}

// Seven choices times two directions give 14 tests, named like Index2Weiter or UnberuehrtZurueck.
INSTANTIATE_TEST_SUITE_P(Auswahl, PlanerTest, testing::Combine(testing::ValuesIn(PLANER), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Planer, bool>>& i) {
                             const int a = std::get<0>(i.param).auswahl;
                             return (a < 0 ? std::string("Unberuehrt") : "Index" + std::to_string(a)) +
                                    (std::get<1>(i.param) ? "Weiter" : "Zurueck");
                         });
}
