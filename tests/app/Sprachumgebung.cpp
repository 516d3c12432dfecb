/*
 * Lets a test set up its own language environment and undo it afterwards. The constructor saves
 * and then unsets each locale-choosing variable and notes the process locale. The destructor puts
 * the saved values back from the same list and restores that locale. OrdnerMitDeutsch builds a
 * LOCPATH folder with a German locale at most once per process, and other test processes can reuse
 * that folder.
 */
#include "Sprachumgebung.h"

#include <wx/utils.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;

// The constructor and the destructor walk this same list, so every variable that is cleared is
// also put back.
const char* const SPRACHVARIABLEN[] = {"LANG",       "LANGUAGE",    "LC_ALL", "LC_CTYPE",
                                       "LC_NUMERIC", "LC_MESSAGES", "LOCPATH"};
}

// setlocale with a null locale only queries; the name is copied into a string because later
// setlocale calls may overwrite the returned buffer.
Sprachumgebung::Sprachumgebung() : m_prozessLocale(std::setlocale(LC_ALL, nullptr))
{
    for (const char* name : SPRACHVARIABLEN)
    {
        wxString wert;
        if (wxGetEnv(name, &wert))
            m_umgebung[name] = wert;
        // Unset even when the variable was absent, so the test always starts from none of them
        // set.
        wxUnsetEnv(name);
    }
}

Sprachumgebung::~Sprachumgebung()
{
    // A variable with no saved value is unset again, which drops anything the test set; saved ones
    // get their old value back.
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

std::string Sprachumgebung::OrdnerMitDeutsch()
{
    // Test processes may run in parallel: each makes its own copy, the first
    // to rename it into place wins.
    static const std::string ordner = [] {
        // The lambda runs once per process through the static initialiser; later calls return the
        // cached result, even if the folder has gone since.
        const fs::path mit = fs::path(ROVAK_LOCALE_DIR) / "mit";
        const fs::path ziel = mit / "de_DE.utf8";
        std::error_code fehler;
        if (!fs::exists(ziel, fehler))
        {
            fs::create_directories(mit, fehler);
            // The process id in the name keeps parallel processes from writing into the same
            // folder.
            const fs::path neu = mit / ("neu-" + std::to_string(getpid()));
            const std::string befehl = "localedef -i de_DE -f UTF-8 '" + neu.string() + "' >/dev/null 2>&1";
            // localedef also reports mere warnings by its exit code.
            if (std::system(befehl.c_str()) != -1 && fs::exists(neu / "LC_CTYPE", fehler))
                fs::rename(neu, ziel, fehler);
            // Clears whatever is left under this process's name; after a successful rename nothing
            // is left there.
            fs::remove_all(neu, fehler);
        }
        // Success is judged by the target existing, whoever made it; the error_code overloads keep
        // every filesystem failure from throwing, and any failure ends in an empty string.
        return fs::exists(ziel, fehler) ? mit.string() : std::string();
    }();
    return ordner;
}
