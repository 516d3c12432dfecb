/*
 * Builds the wizard's first page with the shared file-page helpers and sends its three events to
 * them. The constructor lays out the intro, label, name field and browse button, then sizes the
 * page area from the intro text. The browse button opens a file dialog that writes into the name
 * field and m_wahl. Leaving the page passes the field and that same m_wahl to
 * NamenPruefenUndSpeichern, and cancelling goes to AbbruchFragen.
 */
#include "RovakImportDateiAuswahlPage.h"

#include "Einstellungen.h"
#include "RovakAbbruchFrage.h"
#include "RovakDateiSeite.h"
#include "RovakSeitenLayout.h"

#include <wx/filedlg.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(RovakImportDateiAuswahlPage, wxWizardPageSimple)
    EVT_BUTTON(ID_DATEI_BUTTON, RovakImportDateiAuswahlPage::OnBrowse)
    EVT_WIZARD_CANCEL(wxID_ANY, RovakImportDateiAuswahlPage::OnWizardCancel)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, RovakImportDateiAuswahlPage::OnWizardPageChanging)
wxEND_EVENT_TABLE()

RovakImportDateiAuswahlPage::RovakImportDateiAuswahlPage(wxWizard* wizard)
    : wxWizardPageSimple(wizard, nullptr, nullptr, wxNullBitmap)
{
    // ID_DATEI_BUTTON is handed to the helper so that the button it creates reaches OnBrowse
    // through the event table above.
    const DateiSeitenControls c = DateiSeiteAufbauen(
        this,
        L"Bitte wählen Sie die Datei aus, die konvertiert werden soll.\n"
        L"Die Datei muß eine exportierte Routenbeschreibung sein.\n"
        L"Getestet mit Map&Guide und dem großen Reiseplaner (Travelcenter)\n"
        L"sowie dem Motorradplaner.\n"
        L"\n"
        L"Sie können den vollständigen Namen entweder direkt in das Text-\n"
        L"feld eintippen oder in einer Dialogbox auswählen, wenn Sie auf den\n"
        L"Button klicken.",
        L"Name der einzulesenden Datei:", ID_DATEI_BUTTON);
    m_einleitung = c.einleitung;
    m_dateiLabel = c.label;
    m_dateiName = c.name;
    m_dateiButton = c.button;

    // The intro text decides the size of the page area for the whole run.
    wizard->SetPageSize(m_einleitung->GetBestSize());
    SeitenbereichUmfasst(wizard, this);
}

void RovakImportDateiAuswahlPage::OnBrowse(wxCommandEvent&)
{
    // The same m_wahl is passed on page change, so both calls see what the dialog chose last.
    DateiImDialogWaehlen(this, L"Einzulesende Datei auswählen", wxFD_OPEN, importDatei, m_dateiName, m_wahl);
}

void RovakImportDateiAuswahlPage::OnWizardPageChanging(wxWizardEvent& event)
{
    NamenPruefenUndSpeichern(event, this, m_dateiName, m_wahl, importDatei);
}

void RovakImportDateiAuswahlPage::OnWizardCancel(wxWizardEvent& event)
{
    AbbruchFragen(event, this);
}
