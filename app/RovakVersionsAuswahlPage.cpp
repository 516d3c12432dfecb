/*
 * Builds the second wizard page: an intro text and a one-column radio box of planner versions,
 * with one choice preselected. Leaving the page in either direction turns the selected index into
 * an input format code through PLANER, and cancelling goes to AbbruchFragen.
 */
#include "RovakVersionsAuswahlPage.h"

#include "Einstellungen.h"
#include "RovakAbbruchFrage.h"
#include "RovakSeitenLayout.h"

#include <wx/arrstr.h>
#include "RovakRadioBox.h"
#include <wx/stattext.h>

namespace
{
struct Planer
{
    const wchar_t* text;
    int code;
};

// The radio box lists the planners in another order than their codes.
const Planer PLANER[] = {
    {L"Reiseplaner/Travelcenter 5", FORMAT_REISEPLANER_5},
    {L"Reiseplaner/Travelcenter 6.02", FORMAT_REISEPLANER_602},
    {L"Reiseplaner 2002/2003", FORMAT_REISEPLANER_2002},
    {L"map+guide 6", FORMAT_MAPGUIDE_6},
    {L"map+guide 7", FORMAT_MAPGUIDE_7},
    {L"Motorradplaner 2001/02", FORMAT_MOTORRADPLANER},
};

// An index into PLANER, so the second entry, Reiseplaner/Travelcenter 6.02, is selected at start.
const int VORAUSWAHL = 1;
}

wxBEGIN_EVENT_TABLE(RovakVersionsAuswahlPage, wxWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, RovakVersionsAuswahlPage::OnWizardPageChanging)
    EVT_WIZARD_CANCEL(wxID_ANY, RovakVersionsAuswahlPage::OnWizardCancel)
wxEND_EVENT_TABLE()

RovakVersionsAuswahlPage::RovakVersionsAuswahlPage(wxWizard* wizard)
    : wxWizardPageSimple(wizard, nullptr, nullptr, wxNullBitmap)
{
    m_einleitung = new wxStaticText(
        this, wxID_ANY,
        L"Da sich die Formate der Routenbeschreibungen bei den\n"
        L"Programmen unterscheiden, müssen Sie hier das Programm und die\n"
        L"Version auswählen.\n"
        L"Sie erhalten die Information über Ihre Programmversion des\n"
        L"jeweiligen Programmes, indem Sie dort den Menüpunkt Hilfe\n"
        L"und dann den Unterpunkt Über ... auswählen.");

    wxArrayString auswahl;
    // The choices are added in PLANER order, so a box index is also a PLANER index.
    for (const Planer& p : PLANER)
        auswahl.Add(p.text);
    // The box goes at y = 110 unless the intro reaches that far; for example, an intro bottom of
    // 120 gives NichtVor(110, 121), which is 121 + 5 = 126.
    const int y = NichtUnter(110, m_einleitung);
    m_version = new RovakRadioBox(this, wxID_ANY, wxS("Versionsauswahl"), wxPoint(0, y),
                               wxDefaultSize, auswahl, 1, wxRA_SPECIFY_COLS);
    m_version->SetSelection(VORAUSWAHL);

    SeitenbereichUmfasst(wizard, this);
}

void RovakVersionsAuswahlPage::OnWizardPageChanging(wxWizardEvent&)
{
    // The handler never vetoes the change, so the selected index is mapped to its format code on
    // every departure.
    eingabeFormat = PLANER[m_version->GetSelection()].code;
}

void RovakVersionsAuswahlPage::OnWizardCancel(wxWizardEvent& event)
{
    AbbruchFragen(event, this);
}
