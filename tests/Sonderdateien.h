#ifndef ROVAK_TEST_SONDERDATEIEN_H
#define ROVAK_TEST_SONDERDATEIEN_H

// FIFOs, devices, sockets and links to them for the tests, and a guard against an
// operation that blocks on a FIFO.

#include <gtest/gtest.h>

#include <wx/string.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

// Fails the test instead of hanging it when an operation blocks on the FIFO
// `fifo`: after a few seconds a reader and a writer open it, which lets a
// blocked open() return.
class FifoWaechter
{
public:
    explicit FifoWaechter(const wxString& fifo)
        : m_fifo(fifo.fn_str().data()), m_faden([this] {
              std::unique_lock<std::mutex> sperre(m_mutex);
              if (m_fertig.wait_for(sperre, std::chrono::seconds(5), [this] { return m_ende; }))
                  return;
              m_blockiert = true;
              const int leser = open(m_fifo.c_str(), O_RDONLY | O_NONBLOCK);
              const int schreiber = open(m_fifo.c_str(), O_WRONLY | O_NONBLOCK);
              std::this_thread::sleep_for(std::chrono::milliseconds(200));
              if (leser >= 0)
                  close(leser);
              if (schreiber >= 0)
                  close(schreiber);
          })
    {
    }
    ~FifoWaechter() { Ende(); }

    // True when the guarded operation blocked.
    bool Ende()
    {
        {
            const std::lock_guard<std::mutex> sperre(m_mutex);
            m_ende = true;
        }
        m_fertig.notify_all();
        if (m_faden.joinable())
            m_faden.join();
        return m_blockiert;
    }

private:
    std::string m_fifo;
    std::mutex m_mutex;
    std::condition_variable m_fertig;
    bool m_ende = false;
    std::atomic<bool> m_blockiert{false};
    std::thread m_faden;
};

// The kind of the entry `name` and, for a device, its numbers.
struct Eintrag
{
    mode_t art;
    dev_t geraet;
};

inline Eintrag EintragVon(const wxString& name)
{
    struct stat st{};
    EXPECT_EQ(0, lstat(name.fn_str(), &st)) << name.fn_str().data();
    return {st.st_mode & S_IFMT, st.st_rdev};
}

// Makes a FIFO, a character device (the null device's numbers), a link to
// a FIFO or a socket at `name`; false, with the reason, when this system
// refuses it.
enum class Sonder
{
    Fifo,
    Geraet,
    VerweisAufFifo,
    Socket
};

// A local socket bound to `name`; it stays in the folder once closed.
inline int MacheSocket(const wxString& name)
{
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string pfad(name.fn_str());
    if (pfad.size() >= sizeof(adresse.sun_path))
    {
        errno = ENAMETOOLONG;
        return -1;
    }
    pfad.copy(adresse.sun_path, pfad.size());
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0)
        return -1;
    const int rc = bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse));
    const int fehler = errno;
    close(s);
    errno = fehler;
    return rc;
}

inline bool MacheSonderdatei(Sonder art, const wxString& name, std::string& grund)
{
    int rc = 0;
    switch (art)
    {
    case Sonder::Fifo:
        rc = mkfifo(name.fn_str(), 0600);
        break;
    case Sonder::Geraet:
        rc = mknod(name.fn_str(), S_IFCHR | 0600, makedev(1, 3));
        break;
    case Sonder::VerweisAufFifo:
        rc = mkfifo((name + ".ziel").fn_str(), 0600);
        if (rc == 0)
            rc = symlink((name + ".ziel").fn_str(), name.fn_str());
        break;
    case Sonder::Socket:
        rc = MacheSocket(name);
        break;
    }
    if (rc != 0)
        grund = std::strerror(errno);
    return rc == 0;
}

// The special entries the tests go through, by the name they report.
struct Sonderfall
{
    const char* name;
    Sonder art;
};

inline const Sonderfall SONDERFAELLE[] = {
    {"FIFO", Sonder::Fifo},
    {"device", Sonder::Geraet},
    {"link to a FIFO", Sonder::VerweisAufFifo},
    {"socket", Sonder::Socket}};

// One of them, made in `ordner`: its name, and the FIFO that a FifoWaechter
// watches for it. Empty where this system refuses to make a device, the
// only case a test may skip (it says so).
struct Sonderdatei
{
    wxString name;
    wxString fifo;
};

inline Sonderdatei MacheSonderdateiIn(const Sonderfall& fall, const wxString& ordner)
{
    const wxString name = ordner + wxString::Format("/sonder-%d", static_cast<int>(fall.art));
    std::string grund;
    if (!MacheSonderdatei(fall.art, name, grund))
    {
        EXPECT_EQ(Sonder::Geraet, fall.art) << grund;
        std::cout << fall.name << " case skipped: " << grund << "\n";
        return {};
    }
    return {name, fall.art == Sonder::VerweisAufFifo ? name + ".ziel" : name};
}

#endif
