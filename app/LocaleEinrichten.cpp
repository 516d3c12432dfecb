#include "LocaleEinrichten.h"

#include <wx/log.h>
#include <wx/wxcrt.h>

#include <clocale>

void LocaleEinrichten(wxLocale& locale)
{
    wxLogNull keinLog;
    // The short name picks the German standard catalogue regardless of the
    // user's language. With an empty locale name wx 3.2 hands the short name
    // to setlocale() instead of the user's default, so the process locale is
    // set from the environment afterwards.
    locale.Init(wxEmptyString, "de", wxEmptyString, true);
    wxSetlocale(LC_ALL, "");
}
