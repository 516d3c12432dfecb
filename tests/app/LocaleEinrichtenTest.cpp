#include "LocaleEinrichten.h"
#include "LogSammler.h"

#include <gtest/gtest.h>

#include <wx/stockitem.h>
#include <wx/utils.h>

#include <clocale>
#include <map>
#include <string>
#include <vector>

namespace
{
const char* const SPRACHVARIABLEN[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_MESSAGES"};

// Each case sets the user's language environment; the process starts every
// case in the C locale, as a program does.
class LocaleEinrichtenTest : public testing::TestWithParam<std::vector<std::string>>
{
protected:
    void SetUp() override
    {
        m_prozessLocale = std::setlocale(LC_ALL, nullptr);
        for (const char* name : SPRACHVARIABLEN)
        {
            wxString wert;
            if (wxGetEnv(name, &wert))
                m_umgebung[name] = wert;
            wxUnsetEnv(name);
        }
        for (const std::string& zuweisung : GetParam())
        {
            const size_t gleich = zuweisung.find('=');
            wxSetEnv(zuweisung.substr(0, gleich), zuweisung.substr(gleich + 1));
        }
        std::setlocale(LC_ALL, "C");
    }

    void TearDown() override
    {
        for (const char* name : SPRACHVARIABLEN)
        {
            const auto alt = m_umgebung.find(name);
            if (alt != m_umgebung.end())
                wxSetEnv(name, alt->second);
            else
                wxUnsetEnv(name);
        }
        std::setlocale(LC_ALL, m_prozessLocale.c_str());
    }

    // What setlocale(LC_ALL, "") makes of the environment; the C locale
    // stays when the user's locale is not installed.
    static std::string BenutzerLocale()
    {
        const char* gewaehlt = std::setlocale(LC_ALL, "");
        const std::string ergebnis = gewaehlt ? gewaehlt : "C";
        std::setlocale(LC_ALL, "C");
        return ergebnis;
    }

private:
    std::string m_prozessLocale;
    std::map<std::string, wxString> m_umgebung;
};

TEST_P(LocaleEinrichtenTest, BenutzerLocaleDeutscherKatalogUndKeineMeldung)
{
    const std::string erwartet = BenutzerLocale();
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

INSTANTIATE_TEST_SUITE_P(
    Umgebungen, LocaleEinrichtenTest,
    testing::Values(std::vector<std::string>{"LANG=C"},  // as in CI
                    std::vector<std::string>{"LANG=C.UTF-8"},
                    // Every category from the environment, not just one.
                    std::vector<std::string>{"LANG=C.UTF-8", "LC_NUMERIC=C"},
                    // German texts whatever the user's language.
                    std::vector<std::string>{"LANG=fr_FR.UTF-8", "LANGUAGE=fr"},
                    std::vector<std::string>{"LC_ALL=en_US.UTF-8"},
                    // A locale that does not exist: nothing is shown.
                    std::vector<std::string>{"LANG=xx_XX.UTF-8"}));
}
