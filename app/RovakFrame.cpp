#include "RovakFrame.h"

#include "LesbarerDateiname.h"
#include "RovakAusgabePage.h"
#include "RovakExportDateiAuswahlPage.h"
#include "RovakImportDateiAuswahlPage.h"
#include "RovakKonvert.h"
#include "RovakSeitenLayout.h"
#include "RovakVersionsAuswahlPage.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/msgdlg.h>
#include <wx/wizard.h>

#include <chrono>
#include <memory>
#include <new>

#include "BMP_Rovak.xpm"

namespace
{
enum MenuId
{
    ID_BEENDEN = 100,
    ID_START = 101,
    ID_UEBER = 1000
};

// The build time is compiled in, so every run of one binary shows the same text.
const wchar_t* const UEBER_TEXT =
    L"Dies ist ein kleines Hilfsprogramm, mit dem man Routenbeschreibungen,\n"
    L"die mit dem Programmen Map and Guide oder Marco Polo Travel Center\n"
    L"(CAS Software AG) gespeichert wurden, in Routendateien umsetzen kann,\n"
    L"die von Waypoint+ (mit Dank an seinen Autor) oder GPS Trackmaker\n"
    L"gelesen und auf GPS-Geräte geladen werden können.\n"
    L"\n"
    L"\n"
    L"\n"
    L"\n"
    L"\n"
    L"\n"
    L"\n"
    L"\n"
    L"\n"
    L"\n"
    L"\n"
    L"\n"
    L"\n"
    L"\n"
    L"\n"
    L"Das Rovak-Projekt\n"
    L"\n"
    L"Die jeweils aktuellste Fassung des Programm finden Sie auf der Webseite\n"
    L"https://rovak.example.org/\n"
    L"\n"
    L"Dies ist Version 2.5, erstellt am: " __DATE__ " " __TIME__;

// Names shown in the summary, indexed by eingabeFormat and ausgabeFormat.
const wchar_t* const EINGABE_NAMEN[] = {
    L"Reiseplaner/Travelcenter 5", L"Reiseplaner/Travelcenter 6.02", L"map+guide 6",
    L"map+guide 7",                L"Motorradplaner",                L"Reiseplaner 2002/2003"};
const wchar_t* const AUSGABE_NAMEN[] = {L"Route", L"Track", L"Wegepunkte"};

template <size_t N>
wxString NameAus(const wchar_t* const (&namen)[N], int code)
{
    return code >= 0 && static_cast<size_t>(code) < N ? wxString(namen[code]) : wxString();
}

// Destroy() rather than delete: the toolkit removes a top-level window only
// once none of its events is being handled any more.
struct WizardZerstoerer
{
    void operator()(wxWizard* wizard) const { wizard->Destroy(); }
};

// Holds back the toolkit's log box while one of ours is up: the file layer
// logs the cause of the same failure, and the box's own loop would show that
// on top of ours. It follows once ours has been closed.
class LogZurueckhalten
{
public:
    LogZurueckhalten() { wxLog::Suspend(); }
    ~LogZurueckhalten() { wxLog::Resume(); }
    LogZurueckhalten(const LogZurueckhalten&) = delete;
    LogZurueckhalten& operator=(const LogZurueckhalten&) = delete;
};

// No parent: the box is modal for the whole application.
void ZeigeFehler(const wchar_t* text)
{
    const LogZurueckhalten zurueck;
    wxMessageBox(text, L"Achtung", wxOK | wxICON_NONE, nullptr);
}

// Where the text of the summary ends. The summary ends in a line break, and
// GTK gives the empty line after it the room of a line, which the status
// line may take.
int TextBis(const wxStaticText* zusammenfassung)
{
    const wxRect platz = zusammenfassung->GetRect();
    const int zeilen = static_cast<int>(zusammenfassung->GetLabel().Freq('\n')) + 1;
    return platz.GetBottom() + 1 - platz.height / zeilen;
}

const auto NEUZEICHNEN_ABSTAND = std::chrono::milliseconds(100);
// A few frames of the screen.
const auto ZEICHNUNG_HOECHSTENS = std::chrono::milliseconds(50);

// While the loop runs, the status line and the bar hand GTK their state
// only when the progress is drawn. The guard gives them their own
// behaviour back on every way out of the loop.
class NurBeimZeichnen
{
public:
    NurBeimZeichnen(RovakStatuszeile* text, RovakLaufbalken* balken) : m_text(text), m_balken(balken)
    {
        m_text->Sammeln(true);
        m_balken->Sammeln(true);
    }
    ~NurBeimZeichnen()
    {
        m_balken->Sammeln(false);
        m_text->Sammeln(false);
    }
    NurBeimZeichnen(const NurBeimZeichnen&) = delete;
    NurBeimZeichnen& operator=(const NurBeimZeichnen&) = delete;

private:
    RovakStatuszeile* m_text;
    RovakLaufbalken* m_balken;
};

// What the program has queued (CallAfter, posted events) waits while the
// progress is drawn, so that nothing of it runs in the middle of a
// conversion.
class WartendeEreignisseAnhalten
{
public:
    WartendeEreignisseAnhalten() { wxTheApp->SuspendProcessingOfPendingEvents(); }
    ~WartendeEreignisseAnhalten() { wxTheApp->ResumeProcessingOfPendingEvents(); }
    WartendeEreignisseAnhalten(const WartendeEreignisseAnhalten&) = delete;
    WartendeEreignisseAnhalten& operator=(const WartendeEreignisseAnhalten&) = delete;
};
}

BEGIN_EVENT_TABLE(RovakFrame, wxFrame)
    EVT_MENU(ID_BEENDEN, RovakFrame::OnQuit)
    EVT_MENU(ID_UEBER, RovakFrame::OnAbout)
    EVT_MENU(ID_START, RovakFrame::OnStart)
END_EVENT_TABLE()

RovakFrame::RovakFrame(const wxString& titel)
    : wxFrame(nullptr, wxID_ANY, titel, wxDefaultPosition, wxSize(450, 350), wxDEFAULT_FRAME_STYLE)
{
    // The about box comes before anything else of the window.
    wxCommandEvent ereignis(wxEVT_NULL, 0);
    OnAbout(ereignis);

    importDatei = wxEmptyString;

    wxMenu* datei = new wxMenu;
    datei->Append(ID_START, "&Start...\tCtrl-S", "Assistenten starten");
    datei->AppendSeparator();
    datei->Append(ID_BEENDEN, "&Beenden\tAlt-F4", "Programm beenden");
    wxMenu* hilfe = new wxMenu;
    hilfe->Append(ID_UEBER, L"&Über", L"Information über das Programm");

    wxMenuBar* leiste = new wxMenuBar;
    leiste->Append(datei, "&Datei");
    leiste->Append(hilfe, "&Hilfe");
    SetMenuBar(leiste);

    CreateStatusBar(1, wxST_SIZEGRIP);

    m_panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    m_panel->SetBackgroundColour(*wxWHITE);

    m_zusammenfassung = new wxStaticText(m_panel, wxID_ANY, wxEmptyString, wxPoint(0, 5), wxDefaultSize, 0);
    m_zeilenText = new RovakStatuszeile(m_panel, wxPoint(0, 200));
    // The panel is white under every theme; a dark theme's light text would
    // not show on it.
    m_zusammenfassung->SetForegroundColour(*wxBLACK);
    m_zeilenText->SetForegroundColour(*wxBLACK);
    m_gauge = nullptr;
}

RovakFrame::~RovakFrame() = default;

void RovakFrame::OnQuit(wxCommandEvent&)
{
    Close(true);
}

void RovakFrame::OnAbout(wxCommandEvent&)
{
    wxMessageBox(UEBER_TEXT, L"Über rovak", wxOK | wxICON_NONE, this);
}

void RovakFrame::OnStart(wxCommandEvent&)
{
    const wxBitmap bild = wxBITMAP(BMP_Rovak);
    const std::unique_ptr<wxWizard, WizardZerstoerer> wizard(
        new wxWizard(this, wxID_ANY, wxS("ROVAK Assistent"), bild, wxDefaultPosition));

    m_zusammenfassung->SetLabelText(wxEmptyString);
    if (m_gauge)
    {
        m_gauge->Destroy();
        m_gauge = nullptr;
    }

    // Each page makes the shared page area large enough for itself.
    auto* importSeite = new RovakImportDateiAuswahlPage(wizard.get());
    auto* versionSeite = new RovakVersionsAuswahlPage(wizard.get());
    auto* ausgabeSeite = new RovakAusgabePage(wizard.get());
    auto* exportSeite = new RovakExportDateiAuswahlPage(wizard.get());
    wxWizardPageSimple::Chain(importSeite, versionSeite);
    wxWizardPageSimple::Chain(versionSeite, ausgabeSeite);
    wxWizardPageSimple::Chain(ausgabeSeite, exportSeite);

    if (!wizard->RunWizard(importSeite))
        return;

    // File names and input lines are shown as they are: an "&" in them is
    // no access key. A name's bytes that are not UTF-8 show as GTK shows them.
    m_zusammenfassung->SetLabelText(wxString::Format(
        wxS("Importdatei:\n%s\n\nEingabeformat:\n%s\n\nAusgabeformat:\n%s\n\nExportdatei:\n%s\n"),
        LesbarerDateiname(importDatei), NameAus(EINGABE_NAMEN, eingabeFormat),
        NameAus(AUSGABE_NAMEN, ausgabeFormat), LesbarerDateiname(exportDatei)));
    Anordnen();

    if (!wxFileExists(importDatei))
        return;
    // A long input takes seconds to read: the summary is on screen by then,
    // not what the closed wizard left there.
    Zeichnen();

    auto konvert = std::make_unique<RovakKonvert>(importDatei, exportDatei);
    if (!konvert->OpenInput())
    {
        ZeigeFehler(L"Kann die Eingabedatei nicht öffnen");
        return;
    }
    if (!konvert->OpenOutput())
    {
        ZeigeFehler(L"Kann die Ausgabedatei nicht öffnen");
        return;
    }
    const int zeilen = konvert->GetInputLineCount();

    m_gauge = new RovakLaufbalken(m_panel, zeilen, wxPoint(90, 230), wxSize(250, 30), wxGA_HORIZONTAL | wxNO_BORDER);
    m_gauge->SetBackgroundColour(*wxBLUE);
    m_gauge->SetForegroundColour(wxColour(wxS("YELLOW")));
    Anordnen();

    {
        const NurBeimZeichnen sammeln(m_zeilenText, m_gauge);
        try
        {
            auto gezeichnet = std::chrono::steady_clock::now();
            for (int i = 0; i < zeilen; ++i)
            {
                m_gauge->SetValue(i);
                m_zeilenText->SetLabelText(konvert->GetStatus());
                // The interval runs from the start of one drawing to the start
                // of the next, so the screen follows the run in wall time.
                const auto jetzt = std::chrono::steady_clock::now();
                if (i == 0 || jetzt - gezeichnet >= NEUZEICHNEN_ABSTAND)
                {
                    gezeichnet = jetzt;
                    ZeigeFortschritt();
                }
                konvert->ConvertLine(i);
            }
        }
        catch (const std::bad_alloc&)
        {
            // The output is collected in memory and may not fit. The run
            // then ends as a failed write does, and what it took is given
            // back before anything else, GTK's work included, needs memory.
            konvert.reset();
        }
    }

    // WriteOutput gives back what it cannot write and says so.
    bool geschrieben = false;
    if (konvert)
    {
        konvert->CloseInput();
        geschrieben = konvert->WriteOutput();
    }
    m_gauge->SetValue(0);
    m_zeilenText->SetLabelText(wxEmptyString);
    if (!geschrieben)
        ZeigeFehler(L"Kann die Ausgabedatei nicht schreiben");
}

void RovakFrame::ZeigeFortschritt()
{
    m_zeilenText->Zeigen();
    m_gauge->Zeigen();
    Zeichnen();
}

void RovakFrame::Anordnen()
{
    // The status line holds one line of text, and is as tall when empty.
    m_zeilenText->Move(0, NichtVor(200, TextBis(m_zusammenfassung)));
    // The bar's room is kept from the summary on, so that the window has
    // grown before the bar is first drawn.
    const wxRect balken(wxPoint(90, NichtUnter(230, m_zeilenText)), wxSize(250, 30));
    if (m_gauge)
        m_gauge->SetSize(balken);
    // Grows only: at the default font everything fits and the window keeps
    // its size, and a size the user chose is not taken back.
    const int hoehe = balken.GetBottom() + 1 + SEITEN_ABSTAND;
    const wxSize innen = GetClientSize();
    if (innen.y < hoehe)
        SetClientSize(innen.x, hoehe);
}

void RovakFrame::Zeichnen()
{
    // Drawing on GTK needs the toolkit's own loop, which here may handle
    // nothing but drawing and window changes: input stays queued for
    // later, and so does everything queued in the program.
    wxEventLoopBase* const schleife = wxEventLoopBase::GetActive();
    if (!schleife)
        return;
    const WartendeEreignisseAnhalten warten;

    // GTK draws a window at most once per frame of the screen, and on a
    // busy machine that frame may come later than one pass of the loop:
    // what has changed waits for it instead of for the next interval, or
    // for none when the run ends first.
    bool gezeichnet = false;
    const auto merken = [&gezeichnet](wxPaintEvent& ereignis) {
        gezeichnet = true;
        ereignis.Skip();
    };
    m_panel->Bind(wxEVT_PAINT, merken);
    const auto bis = std::chrono::steady_clock::now() + ZEICHNUNG_HOECHSTENS;
    schleife->YieldFor(wxEVT_CATEGORY_UI);
    while (!gezeichnet && m_panel->IsShownOnScreen() && std::chrono::steady_clock::now() < bis)
    {
        wxMilliSleep(1);
        schleife->YieldFor(wxEVT_CATEGORY_UI);
    }
    const bool geloest = m_panel->Unbind(wxEVT_PAINT, merken);
    wxASSERT(geloest);
    wxUnusedVar(geloest);
}
