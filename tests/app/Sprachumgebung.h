#ifndef ROVAK_TEST_SPRACHUMGEBUNG_H
#define ROVAK_TEST_SPRACHUMGEBUNG_H

#include <wx/string.h>

#include <map>
#include <string>

// The language environment of the process for the time of a test: saves
// and unsets the variables that choose the locale (LANG, LANGUAGE, LC_*,
// LOCPATH) and notes the process locale; the destructor puts both back.
class Sprachumgebung
{
public:
    Sprachumgebung();
    ~Sprachumgebung();
    Sprachumgebung(const Sprachumgebung&) = delete;
    Sprachumgebung& operator=(const Sprachumgebung&) = delete;

    // A LOCPATH folder holding de_DE.UTF-8, made with localedef once per
    // build and kept for later test processes. Empty when localedef cannot
    // make it here.
    static std::string OrdnerMitDeutsch();

private:
    std::string m_prozessLocale;
    std::map<std::string, wxString> m_umgebung;
};

#endif
