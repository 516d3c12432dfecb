#include "Dateieintrag.h"

#include <wx/filefn.h>

#include <sys/stat.h>

// wxLstat decides whether the name exists at all, and wxStat then follows links. A name that
// wxLstat finds but wxStat cannot is a link whose target is missing.
Eintragsart ArtDesEintrags(const wxString& name)
{
    wxStructStat st;
    if (wxLstat(name, &st) != 0)
        return Eintragsart::Keiner;
    if (wxStat(name, &st) != 0)
        return Eintragsart::VerwaisterVerweis;
    if (S_ISREG(st.st_mode))
        return Eintragsart::Datei;
    if (S_ISDIR(st.st_mode))
        return Eintragsart::Ordner;
    return Eintragsart::Sonderdatei;
}
