#include "Ausgabeort.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// As many links as the kernel follows in one path before it gives ELOOP.
const int MAX_VERWEISE = 40;

// "a/b" into "a" and "b", "b" into "." and "b", "/b" into "/" and "b". A
// path that ends in "/" names a folder and leaves the name empty.
void Teile(const std::string& pfad, std::string& ordner, std::string& name)
{
    const size_t schnitt = pfad.rfind('/');
    if (schnitt == std::string::npos)
    {
        ordner = ".";
        name = pfad;
        return;
    }
    ordner = schnitt == 0 ? std::string("/") : pfad.substr(0, schnitt);
    name = pfad.substr(schnitt + 1);
}

bool LiesVerweis(int ordner, const std::string& name, std::string& ziel)
{
    std::vector<char> puffer(PATH_MAX);
    for (;;)
    {
        const ssize_t n = readlinkat(ordner, name.c_str(), puffer.data(), puffer.size());
        if (n < 0)
            return false;
        if (static_cast<size_t>(n) < puffer.size())
        {
            ziel.assign(puffer.data(), static_cast<size_t>(n));
            return true;
        }
        puffer.resize(puffer.size() * 2);
    }
}
}

Ausgabeort::Ausgabeort(const wxString& name)
{
    const wxCharBuffer pfad = name.fn_str();
    if (name.empty() || !pfad.data() || pfad.length() == 0)
    {
        // Also a name the file system's encoding cannot hold: no file has it.
        Scheitern(ENOENT);
        return;
    }
    Folge(std::string(pfad.data(), pfad.length()));
}

Ausgabeort::~Ausgabeort()
{
    if (m_ordner >= 0)
        close(m_ordner);
}

void Ausgabeort::Folge(std::string pfad)
{
    for (int verweise = 0;; ++verweise)
    {
        std::string ordner;
        Teile(pfad, ordner, m_name);
        if (!OeffneOrdner(ordner, verweise > 0))
            return;
        if (m_name.empty())
        {
            Scheitern(EISDIR);
            return;
        }
        struct stat st{};
        if (fstatat(m_ordner, m_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        {
            // Nothing there yet: a new file is made under this name.
            if (errno != ENOENT)
                Scheitern(errno);
            return;
        }
        if (S_ISREG(st.st_mode))
        {
            m_vorhanden = true;
            m_modus = st.st_mode & 07777;
            return;
        }
        if (S_ISDIR(st.st_mode))
        {
            Scheitern(EISDIR);
            return;
        }
        if (!S_ISLNK(st.st_mode) || verweise == MAX_VERWEISE)
        {
            Scheitern(0);
            return;
        }
        // A relative target counts from the link's folder, which is open.
        if (!LiesVerweis(m_ordner, m_name, pfad))
        {
            Scheitern(errno);
            return;
        }
    }
}

bool Ausgabeort::OeffneOrdner(const std::string& ordner, bool ueberVerweis)
{
    const int basis = m_ordner >= 0 ? m_ordner : AT_FDCWD;
    const int neu = openat(basis, ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (neu < 0)
    {
        const int fehler = errno;
        const bool fehltHinterVerweis = ueberVerweis && (fehler == ENOENT || fehler == ENOTDIR);
        Scheitern(fehler == ELOOP || fehltHinterVerweis ? 0 : fehler);
        return false;
    }
    if (m_ordner >= 0)
        close(m_ordner);
    m_ordner = neu;
    return true;
}

void Ausgabeort::Scheitern(int fehler)
{
    if (m_ordner >= 0)
        close(m_ordner);
    m_ordner = -1;
    m_vorhanden = false;
    m_fehler = fehler;
}
