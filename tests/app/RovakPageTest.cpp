/*
 * Fixture code for the wizard page tests and its helpers. SetUp puts values no page uses into the
 * settings, then NeueSeiten builds a fresh wizard with four chained pages. Tests drive it through
 * Lauf and GeheZu, and TearDown deletes the wizard. ExpectDateiWahl waits until the file chooser
 * has taken its path, and TempOrdner gives each test its own folder.
 */
#include "RovakPageTest.h"

#include "Einstellungen.h"

#include <wx/evtloop.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdlib>

const wxString ALT_IMPORT = wxS("alt-import.txt");
const wxString ALT_EXPORT = wxS("alt-export.txt");

void RovakPageTest::SetUp()
{
    importDatei = ALT_IMPORT;
    exportDatei = ALT_EXPORT;
    eingabeFormat = ALT_EINGABE;
    ausgabeFormat = ALT_AUSGABE;
    wegepunkteProRoute = ALT_WEGEPUNKTE;
    // Runs after the settings are set, so the pages are created over the non-default values.
    NeueSeiten();
}

void RovakPageTest::TearDown()
{
    delete m_wizard;
    m_wizard = nullptr;
}

void RovakPageTest::NeueSeiten()
{
    // Deleting the wizard takes its child pages with it, so the page pointers are only reassigned
    // below.
    delete m_wizard;
    m_wizard = WizardTreiber::NeuerWizard();
    m_import = new RovakImportDateiAuswahlPage(m_wizard);
    m_version = new RovakVersionsAuswahlPage(m_wizard);
    m_ausgabe = new RovakAusgabePage(m_wizard);
    m_export = new RovakExportDateiAuswahlPage(m_wizard);
    wxWizardPageSimple::Chain(m_import, m_version);
    wxWizardPageSimple::Chain(m_version, m_ausgabe);
    wxWizardPageSimple::Chain(m_ausgabe, m_export);
}

WizardTreiber::Ende RovakPageTest::Lauf(const WizardTreiber::Skript& skript, wxWizardPage* erste)
{
    return WizardTreiber::Lauf(m_wizard, erste ? erste : m_import, skript);
}

void RovakPageTest::GeheZu(WizardTreiber& t, wxWizardPage* ziel)
{
    // Control 2 on the input page is the file name field; naming a file there lets Weiter leave
    // that page.
    auto* feld = Control<wxTextCtrl>(m_import, 2);
    if (feld && feld->IsEmpty())
        feld->SetValue(wxS("route.txt"));
    while (t.Offen() && t.Seite() != ziel)
    {
        // The loop stops at the last page, because Weiter there would finish the wizard.
        if (!t.Weiter() || t.Seite() == m_export)
            break;
    }
    ASSERT_EQ(ziel, t.Seite());
}

wxWizardPage* RovakPageTest::Seite(int nr) const
{
    // nr runs from 0 (input file page) to 3 (export page).
    wxWizardPage* const seiten[] = {m_import, m_version, m_ausgabe, m_export};
    return seiten[nr];
}

int ExpectDateiWahl::OnInvoked(wxFileDialog* dlg) const
{
    const int rc = ExpectFileDialog::OnInvoked(dlg);
    if (m_antwort != wxID_OK)
        return rc;
    wxStopWatch uhr;
    // Polls for up to 3000 ms, handling events every 2 ms, until the chooser reports the path.
    while (dlg->GetPath() != m_pfad && uhr.Time() < 3000)
    {
        wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_ALL);
        wxMilliSleep(2);
    }
    EXPECT_EQ(U8(m_pfad), U8(dlg->GetPath())) << "the file chooser did not take the path";
    return rc;
}

TempOrdner::TempOrdner()
{
    wxCharBuffer vorlage = (wxFileName::GetTempDir() + wxS("/rovak-XXXXXX")).fn_str();
    // mkdtemp fills in the XXXXXX in place; on failure m_pfad stays empty, and the destructor then
    // removes nothing.
    if (mkdtemp(vorlage.data()))
        m_pfad = wxString(vorlage.data(), *wxConvFileName);
    else
        ADD_FAILURE() << "cannot create a temporary folder";
}

TempOrdner::~TempOrdner()
{
    if (!m_pfad.empty())
        wxFileName::Rmdir(m_pfad, wxPATH_RMDIR_RECURSIVE);
}

wxString TempOrdner::Datei(const wxString& name) const
{
    const wxString pfad = *this / name;
    // Mode "w" creates the file, or empties an existing one; it closes when datei goes out of
    // scope.
    wxFFile datei(pfad, wxS("w"));
    EXPECT_TRUE(datei.IsOpened()) << U8(pfad);
    return pfad;
}
