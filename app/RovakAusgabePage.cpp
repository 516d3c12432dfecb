#include "RovakAusgabePage.h"

#include "Einstellungen.h"
#include "Ganzzahl.h"
#include "RovakAbbruchFrage.h"
#include "RovakSeitenLayout.h"

#include <wx/arrstr.h>
#include "RovakRadioBox.h"
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(RovakAusgabePage, wxWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, RovakAusgabePage::OnWizardPageChanging)
    EVT_WIZARD_CANCEL(wxID_ANY, RovakAusgabePage::OnWizardCancel)
wxEND_EVENT_TABLE()

RovakAusgabePage::RovakAusgabePage(wxWizard* wizard)
    : wxWizardPageSimple(wizard, nullptr, nullptr, wxNullBitmap)
{
    m_einleitung = new wxStaticText(
        this, wxID_ANY,
        L"Hier müssen Sie auswählen, ob Sie eine Routenbeschreibung\n"
        L"einen Track oder nur eine Waypoint-Liste erstellen wollen.\n"
        L"\n"
        L"Sie können hier angeben, wieviele Wegpunkte in eine Route\n"
        L"integriert werden sollen. Damit können Sie die Ausgabe an\n"
        L"die Fähigkeiten Ihres GPS-Gerätes anpassen. Schauen Sie im\n"
        L"Zweifelsfall im Handbuch Ihres Gerätes nach.\n"
        L"Wenn mehr Wegpunkte als die eingegebene Zahl vorliegen,\n"
        L"erstellt das Programm automatisch mehrere Routen.\n"
        L"\n"
        L"Ein Track kann maximal 1024 Wegpunkte enthalten. Bei langen\n"
        L"Strecken müssen Sie ggf. die Ausgangsdatei manuell kürzen.");

    // The radio box and the frame share their top edge; the frame stands to
    // the right of the radio box and holds the label and the field.
    const int oben = NichtUnter(170, m_einleitung);

    wxArrayString arten;
    arten.Add(wxS("Routenbeschreibung"));
    arten.Add(wxS("Track"));
    arten.Add(wxS("Wegepunktliste"));
    m_ausgabeArt = new RovakRadioBox(this, wxID_ANY, wxS("Was soll erstellt werden?"),
                                  wxPoint(0, oben), wxDefaultSize, arten, 1, wxRA_SPECIFY_COLS);
    m_ausgabeArt->SetSelection(AUSGABE_TRACK);

    const int rahmenX = NichtVor(140, m_ausgabeArt->GetSize().x);
    const int innenX = rahmenX + 10;

    m_anzahlLabel = new wxStaticText(this, wxID_ANY,
                                     L"Anzahl Wegepunkte pro Route:\n(nur für Routenausgabe benötigt!)",
                                     wxPoint(innenX, oben + 10));
    const wxRect label = m_anzahlLabel->GetRect();

    m_anzahlWegepunkte = new wxTextCtrl(this, wxID_ANY, wxEmptyString,
                                        wxPoint(innenX, NichtUnter(oben + 40, m_anzahlLabel)),
                                        wxSize(25, 25));
    // 25 pixels leave no room for the digits inside the frame and padding
    // of some themes; the field then grows to show four of them.
    const int breite = m_anzahlWegepunkte->GetSizeFromText(wxS("0000")).x;
    if (breite > 25)
        m_anzahlWegepunkte->SetSize(wxSize(breite, 25));
    m_anzahlWegepunkte->SetValue(wxS("25"));
    const wxRect feld = m_anzahlWegepunkte->GetRect();

    const wxSize rahmen(std::max({180, label.GetRight() + 1 + 10 - rahmenX, feld.GetRight() + 1 + 10 - rahmenX}),
                        std::max(76, feld.GetBottom() + 1 + 11 - oben));
    new wxStaticBox(this, wxID_ANY, wxEmptyString, wxPoint(rahmenX, oben), rahmen);

    SeitenbereichUmfasst(wizard, this);
}

void RovakAusgabePage::OnWizardPageChanging(wxWizardEvent&)
{
    ausgabeFormat = m_ausgabeArt->GetSelection();
    // Whatever the text holds, its leading number counts; 0 included, which
    // the converter takes as one single route.
    wegepunkteProRoute = LeseGanzzahl(m_anzahlWegepunkte->GetValue());
}

void RovakAusgabePage::OnWizardCancel(wxWizardEvent& event)
{
    AbbruchFragen(event, this);
}
