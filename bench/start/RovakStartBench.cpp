// The Start command over a 100,000-line route description, given as the GUI
// tests give it (the real wizard in a running event loop, filled page by
// page), against the converter's own whole run on the same file in the
// same process. The counter verhaeltnis is the command's time over the
// converter's. Needs a display: run it under xvfb-run where there is none.

#include "BenchLaeufe.h"
#include "Einstellungen.h"
#include "RovakFrame.h"
#include "RovakKonvert.h"
#include "RovakTestHook.h"
#include "StartTreiber.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <string>

namespace
{
const int ZEILEN = 100000;

wxString ordner;
RovakFrame* frame = nullptr;

// The small Reiseplaner description of the tests, its lines repeated until
// there are ZEILEN of them: points, a point that is not valid, an empty
// line and the lines that carry no point, in the planner's mix.
wxString Eingabe()
{
    std::ifstream muster(ROVAK_TEST_DATA "/app/reiseplaner602.txt", std::ios::binary);
    const std::string zeilen((std::istreambuf_iterator<char>(muster)), std::istreambuf_iterator<char>());
    std::string text;
    size_t anfang = 0;
    for (int n = 0; n < ZEILEN; ++n)
    {
        size_t ende = zeilen.find("\r\n", anfang);
        if (ende == std::string::npos)
        {
            anfang = 0;
            ende = zeilen.find("\r\n");
        }
        text.append(zeilen, anfang, ende + 2 - anfang);
        anfang = ende + 2;
    }
    const wxString name = ordner + "/beschreibung.txt";
    std::ofstream(name.fn_str(), std::ios::binary) << text;
    return name;
}

void Startbefehl(const StartEingaben& e)
{
    // A file left by the last run would bring the overwrite question.
    if (wxFileExists(e.ausgabe))
        wxRemoveFile(e.ausgabe);
    StarteBefehl(frame, [&](WizardTreiber& t) { FuelleWizard(t, e); });
}

// Command and converter take turns within every iteration, after one run of
// each that is not timed. The benchmark's time is the command's.
void StartGegenKonvertierung(benchmark::State& state)
{
    static const wxString eingabe = Eingabe();
    const int art = static_cast<int>(state.range(0));
    const StartEingaben e{eingabe, PLANER_REISEPLANER_602, art, wxS("25"), ordner + "/start.txt"};
    const wxString ausgabe = ordner + "/konvert.txt";
    // What the pages store, for the converter's own run.
    const auto einstellen = [art] {
        eingabeFormat = FORMAT_REISEPLANER_602;
        ausgabeFormat = art;
        wegepunkteProRoute = 25;
    };

    Startbefehl(e);
    einstellen();
    Konvertierung(eingabe, ausgabe);
    double start = 0;
    double konvertierung = 0;
    bool startZuerst = true;
    for (auto _ : state)
    {
        const double k1 = startZuerst ? 0 : Sekunden([&] { Konvertierung(eingabe, ausgabe); });
        const double s = Sekunden([&] { Startbefehl(e); });
        einstellen();
        const double k2 = startZuerst ? Sekunden([&] { Konvertierung(eingabe, ausgabe); }) : 0;
        startZuerst = !startZuerst;
        start += s;
        konvertierung += k1 + k2;
        state.SetIterationTime(s);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["start_ms"] = 1000 * start / n;
    state.counters["konvertierung_ms"] = 1000 * konvertierung / n;
    state.counters["verhaeltnis"] = start / konvertierung;
}

BENCHMARK(StartGegenKonvertierung)
    ->ArgName("art")
    ->DenseRange(AUSGABE_ROUTE, AUSGABE_WEGEPUNKTE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

// The toolkit set up as for the GUI tests: no command line of its own.
class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};
}

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 2;

    // What the toolkit logs goes to stderr, not into boxes that would wait.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // What the toolkit logs goes to stderr, not into boxes that would wait.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    ordner = wxFileName::CreateTempFileName("rovak-start-bench");
    wxRemoveFile(ordner);
    if (!wxMkdir(ordner))
        return 2;
    wxTEST_DIALOG(frame = new RovakFrame("Rovak"), ExpectBox(wxID_OK));
    frame->Show();
    wxStopWatch uhr;
    while (!frame->IsShownOnScreen() && uhr.Time() < 5000)
    {
        wxYield();
        wxMilliSleep(5);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    frame->Destroy();
    wxYield();
    wxFileName::Rmdir(ordner, wxPATH_RMDIR_RECURSIVE);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
