// The converter's whole run over a generated Reiseplaner 6.02 description,
// beside the floor that the toolkit sets: the same file read with wxTextFile
// and written back unchanged with CR LF. Sizes of 100,000 and 1,000,000
// lines show how the run scales; route, track and waypoint output each.

#include "BenchLaeufe.h"
#include "Einstellungen.h"
#include "RovakKonvert.h"

#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/textfile.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <map>
#include <string>

namespace
{
wxString ordner;

// Point lines as the planner writes them: eight tab-separated fields with
// the name in field 4 (umlauts, hyphens, sometimes longer than 16
// characters) and the coordinates in field 8; a header and the summary
// lines that carry no point around them. CR LF, so that writing the file
// back leaves it unchanged.
std::string Beschreibung(int zeilen)
{
    static const char* const namen[] = {
        "Karlsruhe-Durlach", "Bad Sch\xf6nborn", "M\xfchlhausen", "Heidelberg-S\xfc" "d",
        "Weinheim (Bergstra\xdf" "e)", "Gro\xdfsachsen-Heddesheim", "Ladenburg", "Viernheim-Nord"};
    static const char* const strassen[] = {"A5", "B3", "L536", "K4150"};
    std::string text = "WEGNAME=Karlsruhe - Viernheim\r\n";
    char zeile[256];
    const int punkte = zeilen - 4;
    for (int k = 0; k < punkte; ++k)
    {
        std::snprintf(zeile, sizeof zeile, "%d\t%d:%02d\t%d,%d km\t%s\t%s\tRichtung %s\t0:%02d\t(%07d,%07d)\r\n",
                      k + 1, k / 60 % 24, k % 60, k / 10, k % 10, namen[k % 8], strassen[k % 4],
                      namen[(k + 3) % 8], k % 17, 4800000 + k % 1000000, 812345 + k % 187654);
        text += zeile;
    }
    text += "Entfernung=1234,5 km\r\nFAHRZEIT=18:20 h\r\nKosten=123,45 EUR\r\n";
    return text;
}

const wxString& Eingabe(int zeilen)
{
    static std::map<int, wxString> dateien;
    auto it = dateien.find(zeilen);
    if (it == dateien.end())
    {
        const wxString name = wxString::Format("%s/beschreibung-%d.txt", ordner, zeilen);
        std::ofstream(name.fn_str(), std::ios::binary) << Beschreibung(zeilen);
        it = dateien.emplace(zeilen, name).first;
    }
    return it->second;
}

// The floor: the file read with wxTextFile and written back unchanged.
void Boden(const wxString& eingabe)
{
    wxTextFile datei;
    datei.Open(eingabe, wxConvISO8859_1);
    datei.Write(wxTextFileType_Dos, wxConvISO8859_1);
    datei.Close();
}

// Floor and conversion take turns within every iteration, after one run of
// each that is not timed. The benchmark's time is the conversion's; the
// counters give both and the ratio.
void KonvertierungGegenBoden(benchmark::State& state)
{
    const wxString& eingabe = Eingabe(static_cast<int>(state.range(0)));
    const wxString ausgabe = ordner + "/ausgabe.txt";
    eingabeFormat = FORMAT_REISEPLANER_602;
    ausgabeFormat = static_cast<int>(state.range(1));
    wegepunkteProRoute = 25;

    Boden(eingabe);
    Konvertierung(eingabe, ausgabe);
    double boden = 0;
    double konvertierung = 0;
    bool bodenZuerst = true;
    for (auto _ : state)
    {
        const double b1 = bodenZuerst ? Sekunden([&] { Boden(eingabe); }) : 0;
        const double k = Sekunden([&] { Konvertierung(eingabe, ausgabe); });
        const double b2 = bodenZuerst ? 0 : Sekunden([&] { Boden(eingabe); });
        bodenZuerst = !bodenZuerst;
        boden += b1 + b2;
        konvertierung += k;
        state.SetIterationTime(k);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["boden_ms"] = 1000 * boden / n;
    state.counters["konvertierung_ms"] = 1000 * konvertierung / n;
    state.counters["verhaeltnis"] = konvertierung / boden;
}

void Faelle(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"zeilen", "art"})->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(KonvertierungGegenBoden)
    ->Apply(Faelle)
    ->ArgsProduct({{100000}, {AUSGABE_ROUTE, AUSGABE_TRACK, AUSGABE_WEGEPUNKTE}})
    ->Iterations(10);
BENCHMARK(KonvertierungGegenBoden)
    ->Apply(Faelle)
    ->ArgsProduct({{1000000}, {AUSGABE_ROUTE, AUSGABE_TRACK, AUSGABE_WEGEPUNKTE}})
    ->Iterations(3);
}

int main(int argc, char** argv)
{
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    ordner = wxFileName::CreateTempFileName("rovak-bench");
    wxRemoveFile(ordner);
    if (!wxMkdir(ordner))
        return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxFileName::Rmdir(ordner, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
