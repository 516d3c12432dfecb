#include "LocaleEinrichten.h"

#include "RovakDeutscheKnoepfe.h"

#include <wx/log.h>
#include <wx/wxcrt.h>

#include <clocale>
#include <string>

void LocaleEinrichten(wxLocale& locale)
{
    wxLogNull keinLog;
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    // The short name picks the German standard catalogue regardless of the
    // user's language. With an empty locale name wx 3.2 hands the short name
    // to setlocale() instead of the user's default (switching the process to
    // de_DE where that exists), so the process locale is set from the
    // environment afterwards; a user locale that cannot be set leaves the
    // process as it started.
    locale.Init(wxEmptyString, "de", wxEmptyString, true);
    if (!wxSetlocale(LC_ALL, ""))
        std::setlocale(LC_ALL, vorher.c_str());
    RovakDeutscheKnoepfe::Einrichten();
}
