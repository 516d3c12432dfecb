#ifndef ROVAK_LOCALEEINRICHTEN_H
#define ROVAK_LOCALEEINRICHTEN_H

#include <wx/intl.h>

// Initialises `locale` (not yet initialised) and makes it the toolkit's
// current locale: the process locale, all categories, becomes the user's
// default, and the toolkit's own texts come from its German catalogue
// whatever the user's language, also on the buttons GTK draws for it
// (RovakDeutscheKnoepfe). Without that catalogue they stay the toolkit's
// English ones, and those buttons GTK's own. A user locale that cannot be
// set leaves the process locale as it was. A failure of either shows
// nothing.
void LocaleEinrichten(wxLocale& locale);

#endif
