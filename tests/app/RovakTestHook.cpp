/*
 * Answers wxWidgets modal dialogs in GUI tests through the testing hook and turns every failed
 * expectation into a gtest failure. Each live RovakTestHook raises a shared counter, and while it
 * is above zero the program-wide UnexpectedDialogGuard steps aside. RovakTestHook::Enter lets
 * wizards run and passes every other dialog to the base hook's expectations. An expectation that
 * answers ECHT_ZEIGEN marks its box as echteBox and lets it be shown for real. A GLib timeout then
 * polls until the box is mapped, runs the test's inspection callback and clicks the chosen button,
 * and echteBox is cleared on Exit or when the last hook goes away.
 */
#include "RovakTestHook.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/modalhook.h>
#include <wx/stopwatch.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

namespace
{
// Counts live RovakTestHook objects. Nested wxTEST_DIALOG scopes raise it above one.
int aktiveHooks = 0;
// The box an ExpectEchteBox lets come up, while it is up: the hooks of
// enclosing scopes leave it alone too.
wxDialog* echteBox = nullptr;

class UnexpectedDialogGuard : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dlg) override
    {
        // Inside a scope the scope's own hook answers the dialog, so wxID_NONE hands it on rather
        // than failing here. Wizards always run.
        if (RovakTestHook::Aktiv() || dynamic_cast<wxWizard*>(dlg))
            return wxID_NONE;
        wxString text = dlg->GetTitle();
        // For a message box the message says more about the failure than the title.
        if (auto* box = dynamic_cast<wxMessageDialog*>(dlg))
            text = box->GetMessage();
        ADD_FAILURE() << "unexpected modal dialog: " << text.utf8_str().data();
        // Cancelling keeps an unwanted dialog from blocking the test forever.
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// A box that ExpectEchteBox lets come up. It is looked at from GLib's main
// loop, which the box's gtk_dialog_run() runs.
struct EchterBlick
{
    wxWeakRef<wxMessageDialog> box;
    int antwort;
    std::function<void(wxMessageDialog*)> ansehen;
    // Starts when the record is built and bounds the wait for the box at 5000 ms.
    wxStopWatch uhr;
};

// Any other id gives GTK_RESPONSE_NONE, which finds no button, so the box is failed and closed.
int GtkAntwort(int id)
{
    switch (id)
    {
    case wxID_YES:
        return GTK_RESPONSE_YES;
    case wxID_NO:
        return GTK_RESPONSE_NO;
    case wxID_OK:
        return GTK_RESPONSE_OK;
    case wxID_CANCEL:
        return GTK_RESPONSE_CANCEL;
    case wxID_HELP:
        return GTK_RESPONSE_HELP;
    default:
        return GTK_RESPONSE_NONE;
    }
}

// Runs every 10 ms. It keeps its source until the box's window is mapped, then acts once and
// removes it, and the source's destroy callback frees the EchterBlick.
gboolean EchteBoxAnsehen(gpointer daten)
{
    auto* blick = static_cast<EchterBlick*>(daten);
    // The weak reference reads null if the box was destroyed before this tick.
    wxMessageDialog* box = blick->box;
    if (!box)
    {
        ADD_FAILURE() << "the message box was gone before it came up";
        return G_SOURCE_REMOVE;
    }
    GtkWidget* fenster = static_cast<GtkWidget*>(box->GetHandle());
    if (!fenster || !gtk_widget_get_mapped(fenster))
    {
        // Keeps polling. A box mapped after 30 ms is handled on about the third tick.
        if (blick->uhr.Time() < 5000)
            return G_SOURCE_CONTINUE;
        ADD_FAILURE() << "the message box did not come up";
        if (fenster)
            gtk_dialog_response(GTK_DIALOG(fenster), GTK_RESPONSE_DELETE_EVENT);
        return G_SOURCE_REMOVE;
    }
    blick->ansehen(box);
    GtkWidget* knopf = gtk_dialog_get_widget_for_response(GTK_DIALOG(fenster), GtkAntwort(blick->antwort));
    if (knopf)
    {
        // Clicks as a user would. The button's response ends the box's run with that answer.
        gtk_button_clicked(GTK_BUTTON(knopf));
    }
    else
    {
        ADD_FAILURE() << "the message box has no button for the answer " << blick->antwort;
        gtk_dialog_response(GTK_DIALOG(fenster), GTK_RESPONSE_DELETE_EVENT);
    }
    return G_SOURCE_REMOVE;
}
}

RovakTestHook::RovakTestHook(const char* file, int line, const char* func)
    : wxTestingModalHook(file, line, func)
{
    ++aktiveHooks;
}

RovakTestHook::~RovakTestHook()
{
    // Only the last hook clears echteBox, so enclosing hooks keep leaving a real box alone while
    // inner scopes end.
    if (--aktiveHooks == 0)
        echteBox = nullptr;
}

bool RovakTestHook::Aktiv()
{
    return aktiveHooks > 0;
}

int RovakTestHook::Enter(wxDialog* dlg)
{
    // The wizard runs for real; the test drives its buttons.
    if (dynamic_cast<wxWizard*>(dlg) || dlg == echteBox)
        return wxID_NONE;
    // The base hook matches the dialog against this scope's expectations and returns its answer,
    // which is ECHT_ZEIGEN for ExpectEchteBox.
    const int rc = wxTestingModalHook::Enter(dlg);
    if (rc == ECHT_ZEIGEN)
    {
        // Remembered so that later Enter calls for this same box, from this or enclosing hooks,
        // let it run.
        echteBox = dlg;
        return wxID_NONE;
    }
    // An unexpected box must not block the test: dismiss it.
    return rc == wxID_NONE ? wxID_CANCEL : rc;
}

void RovakTestHook::Exit(wxDialog* dlg)
{
    if (dlg == echteBox)
        echteBox = nullptr;
}

void RovakTestHook::ReportFailure(const wxString& msg)
{
    ADD_FAILURE() << msg.utf8_str().data();
}

int ExpectBox::OnInvoked(wxMessageDialog* dlg) const
{
    // Recording is optional; the answer is returned either way.
    if (m_info)
    {
        m_info->message = dlg->GetMessage();
        m_info->caption = dlg->GetTitle();
        m_info->style = dlg->GetMessageDialogStyle();
        m_info->parent = dlg->GetParent();
    }
    return m_antwort;
}

int ExpectEchteBox::OnInvoked(wxMessageDialog* dlg) const
{
    // The heap record belongs to the GLib source and is deleted by its destroy callback. It holds
    // the box weakly because the box may be destroyed before the timer fires.
    auto* blick = new EchterBlick{dlg, m_antwort, m_ansehen, {}};
    g_timeout_add_full(G_PRIORITY_DEFAULT, 10, EchteBoxAnsehen, blick,
                       [](gpointer daten) { delete static_cast<EchterBlick*>(daten); });
    // Makes RovakTestHook::Enter show this box for real instead of answering it.
    return RovakTestHook::ECHT_ZEIGEN;
}

int ExpectFileDialog::OnInvoked(wxFileDialog* dlg) const
{
    if (m_info)
    {
        m_info->title = dlg->GetMessage();
        m_info->wildcard = dlg->GetWildcard();
        m_info->directory = dlg->GetDirectory();
        m_info->filename = dlg->GetFilename();
        m_info->style = dlg->GetWindowStyle();
        m_info->parent = dlg->GetParent();
    }
    // Only an OK answer sets the path; any other answer leaves the dialog as it was.
    if (m_antwort == wxID_OK)
        dlg->SetPath(m_pfad);
    return m_antwort;
}

void InstallUnexpectedDialogGuard()
{
    // Static, so the guard outlives every test in the program.
    static UnexpectedDialogGuard guard;
    guard.Register();
}

void SpaeterAusfuehren(std::function<void()> schritt)
{
    // Queues the step on the application, so it runs from whichever event loop is dispatching
    // then, such as a wizard's modal loop.
    wxTheApp->CallAfter(schritt);
}
