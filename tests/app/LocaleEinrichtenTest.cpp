#include "LocaleEinrichten.h"
#include "LogSammler.h"
#include "Sprachumgebung.h"

#include <gtest/gtest.h>

#include <wx/stockitem.h>
#include <wx/utils.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// A LOCPATH folder without locales: glibc then ignores the system's locale
// archive, so de_DE.UTF-8 is not there even on a German machine.
std::string OrdnerOhneLocales()
{
    static const std::string ordner = [] {
        const fs::path ohne = fs::path(ROVAK_LOCALE_DIR) / "ohne";
        std::error_code fehler;
        fs::create_directories(ohne, fehler);
        return ohne.string();
    }();
    return ordner;
}

struct Fall
{
    const char* name;
    std::vector<std::string> umgebung;
    // The process locale before LocaleEinrichten, category by category.
    std::vector<std::pair<int, const char*>> start = {{LC_ALL, "C"}};
};

// Each case sets the user's language environment, with and without
// de_DE.UTF-8 on the machine, and the locale the process starts in.
class LocaleEinrichtenTest : public testing::TestWithParam<std::tuple<Fall, bool>>
{
protected:
    void SetUp() override
    {
        const Fall& fall = std::get<0>(GetParam());
        const bool deutsch = std::get<1>(GetParam());
        const std::string locpath = deutsch ? Sprachumgebung::OrdnerMitDeutsch() : OrdnerOhneLocales();
        if (locpath.empty())
            GTEST_SKIP() << "localedef cannot make de_DE.UTF-8 here";
        wxSetEnv("LOCPATH", locpath);
        const bool deutschDa = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        ASSERT_TRUE(deutschDa || !deutsch) << "de_DE.UTF-8 is not usable from " << locpath;
        if (deutschDa && !deutsch)
            GTEST_SKIP() << "de_DE.UTF-8 is installed outside the locale archive";
        for (const std::string& zuweisung : fall.umgebung)
        {
            const size_t gleich = zuweisung.find('=');
            wxSetEnv(zuweisung.substr(0, gleich), zuweisung.substr(gleich + 1));
        }
        for (const auto& [kategorie, name] : fall.start)
            ASSERT_TRUE(std::setlocale(kategorie, name)) << name;
    }

    // What setlocale(LC_ALL, "") makes of the environment, or the locale
    // the process is in now when the user's locale cannot be set.
    static std::string BenutzerOderStartLocale()
    {
        const std::string start = std::setlocale(LC_ALL, nullptr);
        const char* gewaehlt = std::setlocale(LC_ALL, "");
        const std::string ergebnis = gewaehlt ? gewaehlt : start;
        std::setlocale(LC_ALL, start.c_str());
        return ergebnis;
    }

private:
    // Put back after each case.
    Sprachumgebung m_umgebung;
};

TEST_P(LocaleEinrichtenTest, BenutzerLocaleDeutscherKatalogUndKeineMeldung)
{
    const std::string erwartet = BenutzerOderStartLocale();
    LogSammler log;
    {
        wxLocale locale;
        LocaleEinrichten(locale);

        EXPECT_EQ(std::setlocale(LC_ALL, nullptr), erwartet);
        EXPECT_EQ(wxGetLocale(), &locale);
        // The wizard's buttons come from the toolkit's German catalogue.
        EXPECT_EQ(wxGetTranslation("&Next >"), L"&Weiter >");
        EXPECT_EQ(wxGetTranslation("< &Back"), L"< &Zurück");
        EXPECT_EQ(wxGetStockLabel(wxID_CANCEL), L"Ab&brechen");
    }
    EXPECT_TRUE(log.meldungen.empty()) << log.meldungen.front().utf8_str().data();
}

const Fall FAELLE[] = {
    {"C", {"LANG=C"}},  // as in CI
    {"CUtf8", {"LANG=C.UTF-8"}},
    // Every category from the environment, not just one.
    {"JedeKategorie", {"LANG=C.UTF-8", "LC_NUMERIC=C"}},
    // German texts whatever the user's language.
    {"Franzoesisch", {"LANG=fr_FR.UTF-8", "LANGUAGE=fr"}},
    {"EnglischLcAll", {"LC_ALL=en_US.UTF-8"}},
    {"Deutsch", {"LANG=de_DE.UTF-8"}},
    // A locale that does not exist: nothing is shown, and the process stays
    // in the locale it started with, every category of it.
    {"Unbekannt", {"LANG=xx_XX.UTF-8"}},
    {"UnbekanntAbCUtf8", {"LANG=xx_XX.UTF-8"}, {{LC_ALL, "C.UTF-8"}}},
    {"UnbekanntAbGemischt", {"LANG=xx_XX.UTF-8"}, {{LC_ALL, "C"}, {LC_CTYPE, "C.UTF-8"}, {LC_TIME, "C.UTF-8"}}},
};

INSTANTIATE_TEST_SUITE_P(Umgebungen, LocaleEinrichtenTest, testing::Combine(testing::ValuesIn(FAELLE), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Fall, bool>>& i) {
                             return std::string(std::get<0>(i.param).name) +
                                    (std::get<1>(i.param) ? "MitDeutsch" : "OhneDeutsch");
                         });
}
