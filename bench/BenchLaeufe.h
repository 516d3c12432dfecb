#ifndef ROVAK_BENCH_BENCHLAEUFE_H
#define ROVAK_BENCH_BENCHLAEUFE_H

// What both benchmarks time: the converter's whole run, and one timed run
// of anything.

#include "RovakKonvert.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>

// The run as the main window drives it, status text included.
inline void Konvertierung(const wxString& eingabe, const wxString& ausgabe)
{
    RovakKonvert konvert(eingabe, ausgabe);
    konvert.OpenInput();
    konvert.OpenOutput();
    const int zeilen = konvert.GetInputLineCount();
    for (int i = 0; i < zeilen; ++i)
    {
        benchmark::DoNotOptimize(konvert.GetStatus());
        konvert.ConvertLine(i);
    }
    konvert.CloseInput();
    konvert.WriteOutput();
}

// Every run starts from a heap that has given its free memory back, as in a
// program that converts one file: otherwise whichever run comes second
// finds the first one's pages and skips the cost of fresh memory, which on
// some machines is most of the whole run's time.
template <typename Lauf>
double Sekunden(Lauf lauf)
{
    malloc_trim(0);
    const auto anfang = std::chrono::steady_clock::now();
    lauf();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
}

#endif
