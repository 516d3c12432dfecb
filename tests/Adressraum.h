#ifndef ROVAK_TEST_ADRESSRAUM_H
#define ROVAK_TEST_ADRESSRAUM_H

// The address space a test process may take, for the tests that run out
// of memory (in a child process of their own).

#include <cstddef>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

// What the process has mapped now: what RLIMIT_AS counts.
inline size_t Adressraum()
{
    std::ifstream statm("/proc/self/statm");
    size_t seiten = 0;
    statm >> seiten;
    return seiten * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Lets the process map no more than `bytes` in all, until
// AdressraumFreigeben; false when the system refuses.
inline bool AdressraumBegrenzen(size_t bytes)
{
    rlimit r{};
    getrlimit(RLIMIT_AS, &r);
    r.rlim_cur = bytes;
    return setrlimit(RLIMIT_AS, &r) == 0;
}

inline void AdressraumFreigeben()
{
    rlimit r{};
    getrlimit(RLIMIT_AS, &r);
    r.rlim_cur = r.rlim_max;
    setrlimit(RLIMIT_AS, &r);
}

#endif
