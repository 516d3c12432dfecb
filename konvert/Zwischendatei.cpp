#include "Zwischendatei.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// ".rovak" and six letters or digits that differ from one call to the next.
std::string ZufallsName()
{
    static unsigned long long zaehler = 0;
    const char ZEICHEN[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned long long x = static_cast<unsigned long long>(
                               std::chrono::steady_clock::now().time_since_epoch().count()) ^
                           (static_cast<unsigned long long>(getpid()) << 32) ^
                           (++zaehler * 0x9E3779B97F4A7C15ull);
    std::string name = ".rovak";
    for (int i = 0; i < 6; ++i)
    {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        name += ZEICHEN[(x >> 33) % (sizeof(ZEICHEN) - 1)];
    }
    return name;
}
}

Zwischendatei::Zwischendatei(const Ausgabeort& ziel) : m_ordner(ziel.Ordner()), m_ziel(ziel.Name())
{
    if (!ziel.IsOk())
    {
        m_fehler = ziel.Fehler();
        return;
    }
    // A new file gets what the umask leaves of 0666, as the shell's ">"
    // gives it. One that replaces a file gets that file's permissions, and
    // is private until it has them.
    const mode_t modus = ziel.Vorhanden() ? 0600 : 0666;
    int fd = -1;
    for (int versuch = 0; fd < 0 && versuch < 100; ++versuch)
    {
        const std::string name = ZufallsName();
        fd = openat(m_ordner, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
        if (fd >= 0)
            m_name = name;
        else if (errno != EEXIST)
            break;
    }
    if (fd < 0)
    {
        m_fehler = errno;
        return;
    }
    m_datei.Attach(fd);
    if (ziel.Vorhanden() && fchmod(fd, ziel.Modus()) != 0)
    {
        m_fehler = errno;
        Entfernen();
    }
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
    if (!m_datei.IsOpened() || !m_datei.Close() ||
        renameat(m_ordner, m_name.c_str(), m_ordner, m_ziel.c_str()) != 0)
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
        unlinkat(m_ordner, m_name.c_str(), 0);
    m_name.clear();
}
