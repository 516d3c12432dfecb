/*
 * Helpers that drive the Start command's wizard. FuelleWizard fills the four pages in order from
 * inside a WizardTreiber script. StarteBefehl gives command 101 from inside a nested event loop,
 * so the wizard's modal run starts as it would from the menu.
 */
#include "StartTreiber.h"

#include "RovakPageTest.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

void FuelleWizard(WizardTreiber& t, const StartEingaben& e, const std::function<void()>& vorFertig)
{
    // Controls are found by child index: 2 is a page's file entry, 1 its radio box and 3 the count
    // entry. ASSERT_TRUE leaves this function when a Next press fails, so no later page is filled
    // by mistake.
    Control<wxTextCtrl>(t.Seite(), 2)->SetValue(e.eingabe);
    ASSERT_TRUE(t.Weiter());
    Control<wxRadioBox>(t.Seite(), 1)->SetSelection(e.planer);
    ASSERT_TRUE(t.Weiter());
    Control<wxRadioBox>(t.Seite(), 1)->SetSelection(e.art);
    Control<wxTextCtrl>(t.Seite(), 3)->SetValue(e.anzahl);
    ASSERT_TRUE(t.Weiter());
    Control<wxTextCtrl>(t.Seite(), 2)->SetValue(e.ausgabe);
    if (vorFertig)
        vorFertig();
    ASSERT_TRUE(t.Fertigstellen());
    // After Finish the modal loop must have ended.
    EXPECT_FALSE(t.Offen());
}

WizardTreiber::Ende StarteBefehl(RovakFrame* frame, const WizardTreiber::Skript& skript,
                                 const std::function<void()>& danach)
{
    return WizardTreiber::Fahre(
        [&] {
            // CallAfter queues the command for this local loop, so ProcessCommand runs while a
            // loop is already running; Exit ends the loop only after the command and `danach` have
            // returned.
            wxEventLoop schleife;
            wxTheApp->CallAfter([&] {
                frame->ProcessCommand(101);
                if (danach)
                    danach();
                schleife.Exit();
            });
            schleife.Run();
        },
        skript);
}
