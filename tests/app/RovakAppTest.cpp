/*
 * Runs RovakApp::OnInit inside the test program and checks four things. The about box comes up
 * first, with no other window on screen. The waypoint setting is already 25 when the box appears.
 * No log message escapes, even with a LANG that cannot be set. The main window then shows with the
 * rovak icon. GleichesBild compares two images pixel by pixel and ignores the colour of
 * transparent pixels.
 */
#include "FensterHilfen.h"
#include "LogSammler.h"
#include "RovakApp.h"
#include "RovakFrame.h"
#include "RovakKonvert.h"
#include "RovakTestHook.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <memory>

#include "rovak.xpm"

namespace
{
// Same size, same transparent pixels, same colour in every other pixel.
bool GleichesBild(const wxImage& a, const wxImage& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
        {
            if (a.IsTransparent(x, y) != b.IsTransparent(x, y))
                return false;
            if (!a.IsTransparent(x, y) &&
                (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                 a.GetBlue(x, y) != b.GetBlue(x, y)))
                return false;
        }
    return true;
}

// OnInit runs inside the test program; the test program's own application
// object stays the toolkit's one throughout.
TEST(RovakAppTest, OnInitZeigtErstDieUeberBoxDannDasFensterMitIcon)
{
    wxAppConsole* const testApp = wxApp::GetInstance();
    std::unique_ptr<RovakApp> app(new RovakApp);
    // Set back at once, and again after RovakApp is destroyed at the end, so that OnInit runs
    // while the test program's object is the toolkit's instance.
    wxApp::SetInstance(testApp);

    // Zero first, so a value of 25 seen when the box appears proves OnInit set it before showing
    // the about box.
    wegepunkteProRoute = 0;
    // A user locale that cannot be set must not reach the user either.
    wxString lang;
    const bool hatteLang = wxGetEnv("LANG", &lang);
    wxSetEnv("LANG", "xx_XX.UTF-8");

    BoxInfo box;
    bool fensterBeiBox = true;
    int wegepunkteBeiBox = 0;
    bool ergebnis = false;
    LogSammler log;
    {
        wxTEST_DIALOG(ergebnis = app->OnInit(),
                      ExpectBoxMitBlick(wxID_OK, &box, [&](wxMessageDialog* dlg) {
                          // The box itself is excluded, so any other top-level window already
                          // shown, such as the main frame, makes this true.
                          fensterBeiBox = FensterSichtbar(dlg);
                          wegepunkteBeiBox = wegepunkteProRoute;
                      }));
    }
    // LANG is put back as it was, or unset if it was unset, so later tests see the same
    // environment.
    if (hatteLang)
        wxSetEnv("LANG", lang);
    else
        wxUnsetEnv("LANG");

    EXPECT_TRUE(ergebnis);
    EXPECT_TRUE(log.meldungen.empty()) << log.meldungen.front().utf8_str().data();
    EXPECT_TRUE(wxLog::IsEnabled()) << "logging stays off after OnInit";
    EXPECT_EQ(wegepunkteBeiBox, 25);
    EXPECT_EQ(wegepunkteProRoute, 25);
    EXPECT_FALSE(fensterBeiBox);
    EXPECT_EQ(box.caption, L"Über rovak");

    wxWeakRef<RovakFrame> frame = HauptFenster();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Rovak");
    const wxIcon icon = frame->GetIcon();
    ASSERT_TRUE(icon.IsOk());
    // The icon is compared with the image decoded straight from rovak_xpm, so the frame must carry
    // the application icon and not just any valid one.
    EXPECT_TRUE(GleichesBild(wxBitmap(icon).ConvertToImage(), wxImage(rovak_xpm)));

    frame->Destroy();
    // Destroy only schedules the deletion; the weak reference turns null once idle processing,
    // which WarteBis drives, has deleted the frame.
    EXPECT_TRUE(WarteBis([&] { return !frame; }));
    app.reset();
    wxApp::SetInstance(testApp);
}
}
