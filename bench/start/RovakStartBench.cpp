// The Start command as the GUI tests give it (the real wizard in a running
// event loop, filled page by page), in the same process as what it is
// measured against:
// - over a 100,000-line route description, against the converter's own
//   whole run on the same file;
// - over a damaged input that holds one line of 10 MB, against a normal
//   description of the same size.
// The counter verhaeltnis is the first time over the second. Needs a
// display: run it under xvfb-run where there is none.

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

#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace
{
const int ZEILEN = 100000;

wxString ordner;
RovakFrame* frame = nullptr;

// The small Reiseplaner description of the tests, its lines repeated from
// the first until there are `zeilen` of them and at least `bytes`: points,
// a point that is not valid, an empty line and the lines that carry no
// point, in the planner's mix.
std::string Beschreibung(int zeilen, size_t bytes)
{
    std::ifstream muster(ROVAK_TEST_DATA "/app/reiseplaner602.txt", std::ios::binary);
    const std::string vorlage((std::istreambuf_iterator<char>(muster)), std::istreambuf_iterator<char>());
    std::string text;
    size_t anfang = 0;
    for (int n = 0; n < zeilen || text.size() < bytes; ++n)
    {
        size_t ende = vorlage.find("\r\n", anfang);
        if (ende == std::string::npos)
        {
            anfang = 0;
            ende = vorlage.find("\r\n");
        }
        text.append(vorlage, anfang, ende + 2 - anfang);
        anfang = ende + 2;
    }
    return text;
}

// A line of a damaged file: printable Latin-1 bytes in no order, "&"
// among them, and no line break.
std::string BeschaedigteZeile(size_t bytes)
{
    std::minstd_rand zufall(1);
    std::uniform_int_distribution<int> zeichen(0x20, 0xff - 0x21);
    std::string zeile(bytes, ' ');
    for (char& c : zeile)
    {
        const int z = zeichen(zufall);
        c = static_cast<char>(z < 0x7f ? z : z + 0x21);
    }
    return zeile;
}

wxString Datei(const char* name, const std::string& text)
{
    const wxString pfad = ordner + "/" + name;
    std::ofstream(pfad.fn_str(), std::ios::binary) << text;
    return pfad;
}

void Startbefehl(const StartEingaben& e)
{
    // A file left by the last run would bring the overwrite question.
    if (wxFileExists(e.ausgabe))
        wxRemoveFile(e.ausgabe);
    StarteBefehl(frame, [&](WizardTreiber& t) { FuelleWizard(t, e); });
}

// `gemessen` and `vergleich` take turns within every iteration, after one
// run of each that is not timed; the order changes from one iteration to
// the next. The benchmark's time is that of `gemessen`.
template <typename Gemessen, typename Vergleich>
void ImWechsel(benchmark::State& state, const char* name, Gemessen gemessen, const char* vergleichName,
               Vergleich vergleich)
{
    gemessen();
    vergleich();
    double summe = 0;
    double vergleichSumme = 0;
    bool zuerst = true;
    for (auto _ : state)
    {
        const double v1 = zuerst ? 0 : Sekunden(vergleich);
        const double g = Sekunden(gemessen);
        const double v2 = zuerst ? Sekunden(vergleich) : 0;
        zuerst = !zuerst;
        summe += g;
        vergleichSumme += v1 + v2;
        state.SetIterationTime(g);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters[std::string(name) + "_ms"] = 1000 * summe / n;
    state.counters[std::string(vergleichName) + "_ms"] = 1000 * vergleichSumme / n;
    state.counters["verhaeltnis"] = summe / vergleichSumme;
}

void StartGegenKonvertierung(benchmark::State& state)
{
    static const wxString eingabe = Datei("beschreibung.txt", Beschreibung(ZEILEN, 0));
    const int art = static_cast<int>(state.range(0));
    const StartEingaben e{eingabe, PLANER_REISEPLANER_602, art, wxS("25"), ordner + "/start.txt"};
    const wxString ausgabe = ordner + "/konvert.txt";
    ImWechsel(
        state, "start", [&] { Startbefehl(e); }, "konvertierung",
        [&] {
            // What the pages store.
            eingabeFormat = FORMAT_REISEPLANER_602;
            ausgabeFormat = art;
            wegepunkteProRoute = 25;
            Konvertierung(eingabe, ausgabe);
        });
}

BENCHMARK(StartGegenKonvertierung)
    ->ArgName("art")
    ->DenseRange(AUSGABE_ROUTE, AUSGABE_WEGEPUNKTE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

// The damaged line lies between two lines of the planner, so that the
// status line is given it.
void LangeZeileGegenNormaleDatei(benchmark::State& state)
{
    const size_t BYTES = 10 * 1024 * 1024;
    const std::string rand = Beschreibung(1, 0);
    static const wxString lang = Datei("lang.txt", rand + BeschaedigteZeile(BYTES) + "\r\n" + rand);
    static const wxString normal = Datei("normal.txt", Beschreibung(0, BYTES + 2 * rand.size() + 2));
    const StartEingaben l{lang, PLANER_REISEPLANER_602, ART_TRACK, wxS("25"), ordner + "/lang-aus.txt"};
    const StartEingaben n{normal, PLANER_REISEPLANER_602, ART_TRACK, wxS("25"), ordner + "/normal-aus.txt"};
    ImWechsel(
        state, "lange_zeile", [&] { Startbefehl(l); }, "normal", [&] { Startbefehl(n); });
}

BENCHMARK(LangeZeileGegenNormaleDatei)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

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
