#ifndef ROVAK_TEST_FENSTERHILFEN_H
#define ROVAK_TEST_FENSTERHILFEN_H

// Helpers for the tests of the start-up and the main window.

#include "RovakFrame.h"
#include "RovakTestHook.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <functional>

// True if a top-level window other than `ausser` is on screen.
inline bool FensterSichtbar(const wxWindow* ausser = nullptr)
{
    for (wxWindow* w : wxTopLevelWindows)
        if (w != ausser && w->IsShown())
            return true;
    return false;
}

// The main window, also while it is being built; null if there is none.
inline RovakFrame* HauptFenster()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* f = dynamic_cast<RovakFrame*>(w))
            return f;
    return nullptr;
}

// Runs the toolkit's events until `bedingung` holds or `ms` have passed.
inline bool WarteBis(const std::function<bool()>& bedingung, long ms = 5000)
{
    wxStopWatch uhr;
    while (!bedingung())
    {
        if (uhr.Time() > ms)
            return false;
        wxYield();
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    }
    return true;
}

// Like ExpectBox, and also runs `beimErscheinen` at the moment the box comes
// up, to look at what else is on screen then.
class ExpectBoxMitBlick : public ExpectBox
{
public:
    ExpectBoxMitBlick(int antwort, BoxInfo* info, std::function<void(wxMessageDialog*)> beimErscheinen)
        : ExpectBox(antwort, info), m_beimErscheinen(std::move(beimErscheinen)) {}

protected:
    int OnInvoked(wxMessageDialog* dlg) const override
    {
        m_beimErscheinen(dlg);
        return ExpectBox::OnInvoked(dlg);
    }

private:
    std::function<void(wxMessageDialog*)> m_beimErscheinen;
};

#endif
