#ifndef ROVAK_LOCALEEINRICHTEN_H
#define ROVAK_LOCALEEINRICHTEN_H

#include <wx/intl.h>

// Initialises `locale` (not yet initialised) and makes it the toolkit's
// current locale: the process locale, all categories, becomes the user's
// default, and the toolkit's own texts come from its German catalogue
// whatever the user's language. A failure of either shows nothing.
void LocaleEinrichten(wxLocale& locale);

#endif
