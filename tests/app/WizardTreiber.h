#ifndef ROVAK_TEST_WIZARDTREIBER_H
#define ROVAK_TEST_WIZARDTREIBER_H

// Drives a real wxWizard the way a user does: through its own buttons, its
// Escape key and its close box, by real events delivered inside the
// wizard's running modal loop.
//
//     auto ende = WizardTreiber::Fahre(
//         [&] { frame->ProcessCommand(101); },      // anything that runs a wizard
//         [&](WizardTreiber& t) {
//             t.Weiter();
//             wxTEST_DIALOG(t.Weiter(), ExpectBox(wxID_OK, &box));
//             EXPECT_EQ(seite4, t.Seite());
//             t.Fertigstellen();
//         });
//     EXPECT_EQ(WizardTreiber::Ende::Fertig, ende);
//
// Message boxes and file dialogs that the presses bring up are answered with
// wxTEST_DIALOG (RovakTestHook.h) around the press.

#include <wx/wizard.h>

#include <functional>

class wxButton;

class WizardTreiber
{
public:
    // How the wizard's modal run ended.
    enum class Ende
    {
        Fertig,                // Finish on the last page: wxID_OK
        Abgebrochen,           // cancelled by the user (the pages agreed)
        VomTreiberGeschlossen, // still open when the script returned
        NieGelaufen            // no wizard ran the script (the test fails)
    };

    using Skript = std::function<void(WizardTreiber&)>;

    // Calls `oeffnen`, which is to run a wizard modally (RunWizard, or a
    // command that does), and runs `skript` inside that wizard's modal loop
    // as soon as the loop is idle. A wizard that is still open when the
    // script returns is ended with wxID_CANCEL, bypassing its pages' cancel
    // question, so that `oeffnen` always returns.
    static Ende Fahre(const std::function<void()>& oeffnen, const Skript& skript);

    // Fahre for wizard->RunWizard(erste); also checks that RunWizard's
    // result agrees with the way the run ended.
    static Ende Lauf(wxWizard* wizard, wxWizardPage* erste, const Skript& skript);

    // A wizard as the Start command makes it: no parent, "ROVAK Assistent",
    // a picture of the real one's size (116 x 260). The caller destroys it.
    static wxWizard* NeuerWizard(wxWindow* parent = nullptr);

    // For a wizard whose modal loop is running now.
    explicit WizardTreiber(wxWizard* wizard);

    wxWizard* Wizard() const { return m_wizard; }
    wxWizardPage* Seite() const { return m_wizard->GetCurrentPage(); }
    // The current page as T, or null when it is another class.
    template <class T>
    T* SeiteAls() const { return dynamic_cast<T*>(Seite()); }
    // True while the modal loop runs (until Finish or a cancel ends it).
    bool Offen() const { return m_wizard->IsModal(); }

    // The wizard's buttons by id: wxID_FORWARD (Next, Finish on the last
    // page), wxID_BACKWARD, wxID_CANCEL; null when there is none.
    wxButton* Knopf(wxWindowID id) const;

    // Each press clicks the button the way GTK does (wxEVT_BUTTON from the
    // button) and returns once the wizard has handled it, boxes included.
    // A press the user could not make (wizard closed, button missing,
    // hidden or disabled) fails the test and returns false.
    bool Weiter() { return Druecke(wxID_FORWARD); }
    bool Fertigstellen() { return Druecke(wxID_FORWARD); }
    bool Zurueck() { return Druecke(wxID_BACKWARD); }
    bool Abbrechen() { return Druecke(wxID_CANCEL); }
    bool Druecke(wxWindowID id);

    // The Escape key pressed in the wizard, and its close box.
    bool Escape();
    bool Schliessen();

private:
    bool Bereit(const char* was) const;

    wxWizard* m_wizard;
};

#endif
