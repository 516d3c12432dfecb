#include "RovakExportDateiAuswahlPage.h"

#include "Dateieintrag.h"
#include "Einstellungen.h"
#include "RovakAbbruchFrage.h"
#include "RovakDateiSeite.h"
#include "RovakSeitenLayout.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

wxBEGIN_EVENT_TABLE(RovakExportDateiAuswahlPage, wxWizardPageSimple)
    EVT_BUTTON(ID_DATEI_BUTTON, RovakExportDateiAuswahlPage::OnBrowse)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, RovakExportDateiAuswahlPage::OnWizardPageChanging)
    EVT_WIZARD_CANCEL(wxID_ANY, RovakExportDateiAuswahlPage::OnWizardCancel)
wxEND_EVENT_TABLE()

RovakExportDateiAuswahlPage::RovakExportDateiAuswahlPage(wxWizard* wizard)
    : wxWizardPageSimple(wizard, nullptr, nullptr, wxNullBitmap)
{
    const DateiSeitenControls c = DateiSeiteAufbauen(
        this,
        L"Bitte wählen Sie den Namen für die Datei aus, in der der Track bzw.\n"
        L"die Routen gespeichert werden soll.\n"
        L"Sie können diese Datei dann vor dem Import in Waypoint+ mit einem\n"
        L"beliebigen Editor bearbeiten.\n"
        L"\n"
        L"Sie können den vollständigen Namen entweder direkt in das Text-\n"
        L"feld eintippen oder in einer Dialogbox auswählen, wenn Sie auf den\n"
        L"Button klicken.",
        L"Name der zu speichernden Datei:", ID_DATEI_BUTTON);
    m_einleitung = c.einleitung;
    m_dateiLabel = c.label;
    m_dateiName = c.name;
    m_dateiButton = c.button;

    SeitenbereichUmfasst(wizard, this);
}

void RovakExportDateiAuswahlPage::OnBrowse(wxCommandEvent&)
{
    // No overwrite question in the dialog: Finish asks it.
    DateiImDialogWaehlen(this, L"Schreibe WP Datei", wxFD_SAVE, exportDatei, m_dateiName, m_wahl);
}

void RovakExportDateiAuswahlPage::OnWizardPageChanging(wxWizardEvent& event)
{
    // Every check runs, whatever the earlier ones found; a veto stands.
    if (!NamenPruefenUndSpeichern(event, this, m_dateiName, m_wahl, exportDatei))
        return;

    // Another spelling of the input file's path counts as the same name:
    // the conversion would otherwise overwrite the file it reads.
    if (exportDatei == importDatei || DieselbeDatei(exportDatei, importDatei))
    {
        ZeigeAblehnung(this, L"Sie haben für die Import- und die Exportdatei\n"
                             L"den selben Namen verwendet!\n"
                             L"Bitte wählen Sie einen anderen Namen");
        event.Veto();
    }

    // Any entry but a folder is replaced by the run, or refused by it
    // when it is a FIFO or a device; either way the user is asked first.
    const Eintragsart art = ArtDesEintrags(exportDatei);
    if (art != Eintragsart::Keiner && art != Eintragsart::Ordner)
    {
        const int antwort = wxMessageBox(L"Eine Datei mit diesem Namen existiert bereits\n"
                                         L"Soll diese Datei wirklich überschrieben werden?",
                                         L"Achtung", wxYES_NO | wxICON_EXCLAMATION, this);
        if (antwort != wxYES)
            event.Veto();
    }
}

void RovakExportDateiAuswahlPage::OnWizardCancel(wxWizardEvent& event)
{
    AbbruchFragen(event, this);
}
