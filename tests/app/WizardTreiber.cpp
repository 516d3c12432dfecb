/*
 * Lets a test script run inside a wizard's modal loop. Fahre queues Versuche and then calls the
 * opener. When the opener's modal loop handles that call, Versuche takes the newest modal wizard,
 * runs the script on a WizardTreiber for it and records how the run ended. Fahre and the queued
 * callbacks share one Fahrt through a shared_ptr; its wartet flag lets the script run at most once
 * and disarms any retry still queued. The press, Escape and close methods send real events and
 * fail the test when the wizard is no longer open.
 */
#include "WizardTreiber.h"

#include "RovakTestHook.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/toplevel.h>

#include <memory>

namespace
{
// One Fahre call; shared with the callbacks it queues, which may outlive it.
struct Fahrt
{
    WizardTreiber::Skript skript;
    // True until the script starts or Fahre gives up; Versuche returns at once when it is false.
    bool wartet = true;
    // Stays NieGelaufen when no wizard ever picked up the script.
    WizardTreiber::Ende ende = WizardTreiber::Ende::NieGelaufen;
};

// Walks every top-level window and keeps the last modal wizard in list order; null when none is
// modal.
wxWizard* LaufenderWizard()
{
    wxWizard* gefunden = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
    {
        auto* wizard = dynamic_cast<wxWizard*>(w);
        if (wizard && wizard->IsModal())
            gefunden = wizard; // the newest one
    }
    return gefunden;
}

// Re-queues itself until a modal wizard exists, then hands it to the script exactly once.
void Versuche(const std::shared_ptr<Fahrt>& fahrt)
{
    if (!fahrt->wartet)
        return;
    wxWizard* wizard = LaufenderWizard();
    if (!wizard)
    {
        // The code under test has not reached the wizard's loop yet.
        SpaeterAusfuehren([fahrt] { Versuche(fahrt); });
        return;
    }
    fahrt->wartet = false;

    WizardTreiber treiber(wizard);
    fahrt->skript(treiber);

    // If the script left the wizard open, EndModal ends it without the pages' cancel question, so
    // the opener's RunWizard can return.
    if (treiber.Offen())
    {
        wizard->EndModal(wxID_CANCEL);
        fahrt->ende = WizardTreiber::Ende::VomTreiberGeschlossen;
    }
    else
    {
        // Only wxID_OK counts as Finish; any other return code counts as a cancel.
        fahrt->ende = wizard->GetReturnCode() == wxID_OK ? WizardTreiber::Ende::Fertig
                                                         : WizardTreiber::Ende::Abgebrochen;
    }
}
}

WizardTreiber::Ende WizardTreiber::Fahre(const std::function<void()>& oeffnen, const Skript& skript)
{
    auto fahrt = std::make_shared<Fahrt>();
    fahrt->skript = skript;
    SpaeterAusfuehren([fahrt] { Versuche(fahrt); });
    oeffnen();
    // Still waiting means the opener returned without the script having run.
    if (fahrt->wartet)
    {
        // Disarm the queued callback: it must not run in a later loop.
        fahrt->wartet = false;
        ADD_FAILURE() << "no wizard ran the script";
    }
    return fahrt->ende;
}

WizardTreiber::Ende WizardTreiber::Lauf(wxWizard* wizard, wxWizardPage* erste, const Skript& skript)
{
    bool ergebnis = false;
    // ergebnis is filled by reference inside the opener; the check requires it to be true exactly
    // when the run ended as Fertig.
    const Ende ende = Fahre([&] { ergebnis = wizard->RunWizard(erste); }, skript);
    EXPECT_EQ(ende == Ende::Fertig, ergebnis) << "RunWizard's result";
    return ende;
}

wxWizard* WizardTreiber::NeuerWizard(wxWindow* parent)
{
    // A blank grey picture; the inner scope destroys the DC before the bitmap goes to the wizard.
    wxBitmap bild(116, 260);
    {
        wxMemoryDC dc(bild);
        dc.SetBackground(*wxLIGHT_GREY_BRUSH);
        dc.Clear();
    }
    return new wxWizard(parent, wxID_ANY, wxS("ROVAK Assistent"), bild);
}

WizardTreiber::WizardTreiber(wxWizard* wizard)
    : m_wizard(wizard)
{
}

wxButton* WizardTreiber::Knopf(wxWindowID id) const
{
    // Null both when no window has that id and when that window is not a wxButton.
    return dynamic_cast<wxButton*>(m_wizard->FindWindow(id));
}

bool WizardTreiber::Bereit(const char* was) const
{
    if (Offen())
        return true;
    ADD_FAILURE() << was << ": the wizard is no longer open";
    return false;
}

bool WizardTreiber::Druecke(wxWindowID id)
{
    if (!Bereit("button press"))
        return false;
    wxButton* knopf = Knopf(id);
    if (!knopf)
    {
        ADD_FAILURE() << "the wizard has no button with id " << id;
        return false;
    }
    // A hidden or disabled button is refused, as a user could not click it.
    if (!knopf->IsShown() || !knopf->IsEnabled())
    {
        ADD_FAILURE() << "button " << knopf->GetLabel().utf8_str().data()
                      << " cannot be pressed: it is hidden or disabled";
        return false;
    }
    wxCommandEvent klick(wxEVT_BUTTON, knopf->GetId());
    klick.SetEventObject(knopf);
    // HandleWindowEvent handles the click before it returns, so any box the click opens has been
    // answered by then.
    knopf->HandleWindowEvent(klick);
    return true;
}

bool WizardTreiber::Escape()
{
    if (!Bereit("Escape"))
        return false;
    // The key goes to the focused control and travels up to the dialog.
    wxWindow* ziel = wxWindow::FindFocus();
    // With no focus, or with the focus in another top-level window, the key goes to the wizard
    // itself.
    if (!ziel || wxGetTopLevelParent(ziel) != m_wizard)
        ziel = m_wizard;
    wxKeyEvent taste(wxEVT_CHAR_HOOK);
    taste.m_keyCode = WXK_ESCAPE;
    taste.SetEventObject(ziel);
    ziel->HandleWindowEvent(taste);
    return true;
}

bool WizardTreiber::Schliessen()
{
    if (!Bereit("close box"))
        return false;
    // What GTK does when the title bar's close box is clicked.
    m_wizard->Close();
    return true;
}
