#include "RovakFrame.h"

#include "RovakKonvert.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>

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
    m_zeilenText = new wxStaticText(m_panel, wxID_ANY, wxEmptyString, wxPoint(0, 200), wxDefaultSize, 0);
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
}
