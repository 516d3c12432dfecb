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

// One of the Start command's error boxes: the text, "Achtung", one OK
// button and no icon.
inline void PruefeFehlerbox(const BoxInfo& box, const wchar_t* meldung, RovakFrame* frame)
{
    EXPECT_EQ(U8(box.message), U8(meldung));
    EXPECT_EQ(U8(box.caption), "Achtung");
    EXPECT_EQ(BoxArt(box), wxOK | wxICON_NONE);
    // Asked for without a parent; GTK hangs such a box on the application's
    // top window, never on the wizard.
    EXPECT_TRUE(box.parent == nullptr || box.parent == frame);
}

#endif
