#ifndef ROVAK_TEST_ROVAKPAGETEST_H
#define ROVAK_TEST_ROVAKPAGETEST_H

// Fixture of the wizard page tests: the four real pages in a real wizard,
// created and chained as the Start command does, and the settings set to
// values that no page stores, so that every store shows.

#include "RovakTestHook.h"
#include "WizardTreiber.h"

#include "RovakAusgabePage.h"
#include "RovakExportDateiAuswahlPage.h"
#include "RovakImportDateiAuswahlPage.h"
#include "RovakVersionsAuswahlPage.h"

#include <gtest/gtest.h>

#include <wx/string.h>

#include <cstdint>

// Values in the settings before a test: none of them is a page default.
extern const wxString ALT_IMPORT;
extern const wxString ALT_EXPORT;
constexpr int ALT_EINGABE = 99;
constexpr int ALT_AUSGABE = 98;
constexpr std::int32_t ALT_WEGEPUNKTE = 777;

class RovakPageTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates a new wizard with four new pages (after destroying the old).
    void NeueSeiten();

    // Runs the wizard from `erste` (default: the input file page).
    WizardTreiber::Ende Lauf(const WizardTreiber::Skript& skript, wxWizardPage* erste = nullptr);

    // Moves forward from the input file page to `ziel`, naming an input
    // file on the way when the field is empty.
    void GeheZu(WizardTreiber& t, wxWizardPage* ziel);

    // The pages in their order.
    wxWizardPage* Seite(int nr) const;

    wxWizard* m_wizard = nullptr;
    RovakImportDateiAuswahlPage* m_import = nullptr;
    RovakVersionsAuswahlPage* m_version = nullptr;
    RovakAusgabePage* m_ausgabe = nullptr;
    RovakExportDateiAuswahlPage* m_export = nullptr;
};

// The control created `nr`-th (from 0) on `seite`, as T; fails the test and
// gives null when there is no such child or it is of another kind.
template <class T>
T* Control(wxWindow* seite, size_t nr)
{
    const wxWindowList& kinder = seite->GetChildren();
    if (nr >= kinder.size())
    {
        ADD_FAILURE() << "page has no control number " << nr;
        return nullptr;
    }
    T* control = dynamic_cast<T*>(kinder[nr]);
    if (!control)
        ADD_FAILURE() << "control number " << nr << " is a "
                      << kinder[nr]->GetClassInfo()->GetClassName();
    return control;
}

// ExpectFileDialog for GTK: its chooser takes a path set on it only once it
// has loaded the folder, so this waits for that before answering. GTK's open
// dialog takes existing files only, as it does for a user.
class ExpectDateiWahl : public ExpectFileDialog
{
public:
    ExpectDateiWahl(int antwort, const wxString& pfad, FileDialogInfo* info = nullptr)
        : ExpectFileDialog(antwort, pfad, info), m_antwort(antwort), m_pfad(pfad) {}

protected:
    int OnInvoked(wxFileDialog* dlg) const override;

private:
    int m_antwort;
    wxString m_pfad;
};

// A fresh folder for the test's files, removed with everything in it.
class TempOrdner
{
public:
    TempOrdner();
    ~TempOrdner();
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    const wxString& Pfad() const { return m_pfad; }
    // The full path of `name` in the folder.
    wxString operator/(const wxString& name) const { return m_pfad + wxS("/") + name; }
    // Creates an empty file `name` and returns its full path.
    wxString Datei(const wxString& name) const;

private:
    wxString m_pfad;
};

// The parts of a message box's style that say what the user sees: buttons,
// default button, icon.
inline long BoxArt(const BoxInfo& box)
{
    return box.style & (wxOK | wxYES_NO | wxCANCEL | wxHELP | wxNO_DEFAULT | wxCANCEL_DEFAULT |
                        wxOK_DEFAULT | wxICON_MASK);
}

// For messages: wxString as UTF-8.
inline std::string U8(const wxString& s)
{
    return std::string(s.utf8_str().data());
}

#endif
