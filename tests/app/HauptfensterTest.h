#ifndef ROVAK_TEST_HAUPTFENSTERTEST_H
#define ROVAK_TEST_HAUPTFENSTERTEST_H

// Fixture of the tests of the Start command: the main window, shown after
// its about box, a folder for the test's files, and the command given as
// the user gives it.

#include "FensterHilfen.h"
#include "RovakPageTest.h"
#include "StartTreiber.h"

#include "Einstellungen.h"

#include <gtest/gtest.h>

#include <wx/weakref.h>

#include <functional>

class HauptfensterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        wegepunkteProRoute = 25;
        wxTEST_DIALOG(m_frame = new RovakFrame("Rovak"), ExpectBox(wxID_OK));
        m_ref = m_frame;
        m_frame->Show();
        ASSERT_TRUE(WarteBis([this] { return m_frame->IsShownOnScreen(); }));
    }

    void TearDown() override
    {
        if (m_ref)
            m_ref->Destroy();
        EXPECT_TRUE(WarteBis([this] { return !m_ref; }));
    }

    WizardTreiber::Ende Start(const WizardTreiber::Skript& skript, const std::function<void()>& danach = {})
    {
        return StarteBefehl(m_frame, skript, danach);
    }

    RovakFrame* m_frame = nullptr;
    wxWeakRef<RovakFrame> m_ref;
    TempOrdner m_ordner;
};

#endif
