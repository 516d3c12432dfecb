#ifndef ROVAK_TEST_ROVAKTESTHOOK_H
#define ROVAK_TEST_ROVAKTESTHOOK_H

// Modal boxes in GUI tests are answered through the toolkit's testing hook.
// Our hook class lets the wizard itself run its real modal loop (its buttons
// are pressed by the test from inside that loop) and turns every failure of
// an expectation into a failed test instead of an assertion box.

class RovakTestHook;
#define wxTEST_DIALOG_HOOK_CLASS RovakTestHook
#include <wx/testing.h>

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/wizard.h>

#include <functional>
#include <vector>

class RovakTestHook : public wxTestingModalHook
{
public:
    RovakTestHook(const char* file = nullptr, int line = 0, const char* func = nullptr);
    ~RovakTestHook() override;

    // True while any wxTEST_DIALOG scope is active.
    static bool Aktiv();

    // What an expectation answers to let its dialog be shown for real.
    static constexpr int ECHT_ZEIGEN = wxID_HIGHEST + 1;

protected:
    int Enter(wxDialog* dlg) override;
    void Exit(wxDialog* dlg) override;
    void ReportFailure(const wxString& msg) override;
};

// What a message box showed; filled by ExpectBox.
struct BoxInfo
{
    wxString message;
    wxString caption;
    long style = 0;
    wxWindow* parent = nullptr;
};

// Answers one message box with `antwort` (wxID_OK, wxID_YES, wxID_NO, ...)
// and records what it showed in `*info` (optional).
class ExpectBox : public wxExpectModalBase<wxMessageDialog, ExpectBox>
{
public:
    explicit ExpectBox(int antwort, BoxInfo* info = nullptr)
        : m_antwort(antwort), m_info(info) {}

protected:
    int OnInvoked(wxMessageDialog* dlg) const override;

private:
    int m_antwort;
    BoxInfo* m_info;
};

// Lets one message box come up for real, to look at what GTK shows. Once
// the box is on screen, runs `ansehen` with it and then clicks the box's
// button for `antwort` (wxID_YES, wxID_NO, wxID_OK, wxID_CANCEL) the way the
// user does. A box without that button, or one that does not come up,
// fails the test and is closed.
class ExpectEchteBox : public wxExpectModalBase<wxMessageDialog, ExpectEchteBox>
{
public:
    ExpectEchteBox(int antwort, std::function<void(wxMessageDialog*)> ansehen)
        : m_antwort(antwort), m_ansehen(std::move(ansehen)) {}

protected:
    int OnInvoked(wxMessageDialog* dlg) const override;

private:
    int m_antwort;
    std::function<void(wxMessageDialog*)> m_ansehen;
};

// Answers one file dialog: wxID_OK with `pfad` set as its path, or any
// other id (wxID_CANCEL) without touching it. Records the dialog's title,
// wildcard and style when asked to.
struct FileDialogInfo
{
    wxString title;
    wxString wildcard;
    wxString directory;
    wxString filename;
    long style = 0;
    wxWindow* parent = nullptr;
};

class ExpectFileDialog : public wxExpectModalBase<wxFileDialog, ExpectFileDialog>
{
public:
    ExpectFileDialog(int antwort, const wxString& pfad, FileDialogInfo* info = nullptr)
        : m_antwort(antwort), m_pfad(pfad), m_info(info) {}

protected:
    int OnInvoked(wxFileDialog* dlg) const override;

private:
    int m_antwort;
    wxString m_pfad;
    FileDialogInfo* m_info;
};

// Installs, for the whole test program, a guard that fails the running test
// when a message box or file dialog appears outside any wxTEST_DIALOG scope
// (it would otherwise block the test forever) and dismisses it.
void InstallUnexpectedDialogGuard();

// Runs `schritt` from inside the event loop that is running then (a wizard's
// modal loop, say), as soon as the loop is idle.
void SpaeterAusfuehren(std::function<void()> schritt);

#endif
