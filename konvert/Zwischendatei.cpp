#include "Zwischendatei.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/wxcrt.h>

Zwischendatei::Zwischendatei(const wxString& ziel) : m_ziel(ziel)
{
    // Beside the target, so that the rename stays on one file system. A
    // name without a folder means the working folder, never the system's
    // temporary one that CreateTempFileName would take.
    const size_t schnitt = ziel.rfind('/');
    const wxString ordner = schnitt == wxString::npos ? wxString(wxS("./")) : ziel.substr(0, schnitt + 1);
    m_name = wxFileName::CreateTempFileName(ordner + wxS(".rovak"), &m_datei);
    if (m_name.empty())
        return;
    // The new file takes the target's place, so it gets the target's
    // permissions rather than the private ones it was made with.
    wxStructStat st;
    if (wxStat(m_ziel, &st) == 0)
        wxFileName(m_name).SetPermissions(st.st_mode & 07777);
}

Zwischendatei::~Zwischendatei()
{
    Entfernen();
}

bool Zwischendatei::Write(const wxString& text, const wxMBConv& conv)
{
    return m_datei.IsOpened() && m_datei.Write(text, conv);
}

bool Zwischendatei::Commit()
{
    // Close reports what the system could only tell at the end (a full
    // disk on some file systems); such a file must not take the place.
    if (!m_datei.IsOpened() || !m_datei.Close() || wxRename(m_name, m_ziel) != 0)
    {
        Entfernen();
        return false;
    }
    m_name.clear();
    return true;
}

void Zwischendatei::Entfernen()
{
    if (m_datei.IsOpened())
        m_datei.Close();
    if (!m_name.empty())
        wxRemoveFile(m_name);
    m_name.clear();
}
