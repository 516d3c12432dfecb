#ifndef ROVAK_LESBARERDATEINAME_H
#define ROVAK_LESBARERDATEINAME_H

#include <wx/string.h>

// A file name as the user reads it: the name's bytes as the system holds
// them, shown the way GTK shows them, with U+FFFD for every byte that is not
// UTF-8 (a Latin-1 name from a Windows archive, say). Only for showing: the
// file is opened by the name itself.
wxString LesbarerDateiname(const wxString& name);

#endif
