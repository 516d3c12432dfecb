#ifndef ROVAK_TEST_ADRESSRAUM_H
#define ROVAK_TEST_ADRESSRAUM_H

// The address space a test process may take, for the tests that run out
// of memory (in a child process of their own).

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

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

// Takes what the heap holds free in blocks of 64 KB, until what is left is
// in pieces too small for them; the heap does not grow meanwhile. Under a
// limit, a larger allocation then fails however much the heap had given
// back before.
inline void BelegeFreienHeap(std::vector<std::unique_ptr<char[]>>& ballast)
{
    const size_t BLOCK = 64 * 1024;
    const size_t arena = mallinfo2().arena;
    while (mallinfo2().fordblks > BLOCK && mallinfo2().arena <= arena)
    {
        for (int i = 0; i < 16; ++i)
            ballast.emplace_back(new char[BLOCK]);
    }
}

// Under a limit: takes what the heap can still give in pieces of 4 KB or
// more, so that a larger allocation fails and a small one still finds room.
class HeapFueller
{
public:
    HeapFueller() { m_bloecke.reserve(1 << 20); }
    ~HeapFueller()
    {
        for (void* b : m_bloecke)
            std::free(b);
    }
    void Fuelle()
    {
        for (const size_t groesse : {size_t(64 * 1024), size_t(4096)})
        {
            while (m_bloecke.size() < m_bloecke.capacity())
            {
                void* b = std::malloc(groesse);
                if (!b)
                    break;
                m_bloecke.push_back(b);
            }
        }
    }
    HeapFueller(const HeapFueller&) = delete;
    HeapFueller& operator=(const HeapFueller&) = delete;

private:
    std::vector<void*> m_bloecke;
};

#endif
