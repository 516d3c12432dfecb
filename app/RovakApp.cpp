/*
 * Sets up the locale held in the app's member, then shows the main frame with its icon.
 */
#include "RovakApp.h"

#include "LocaleEinrichten.h"
#include "RovakFrame.h"
#include "RovakKonvert.h"

#include <wx/icon.h>
#include <wx/log.h>

#include "rovak.xpm"

RovakApp::~RovakApp() = default;

bool RovakApp::OnInit()
{
    // The same default that the output page's field starts with.
    wegepunkteProRoute = 25;
    wxLogNull keinLog;
    LocaleEinrichten(m_locale);
    RovakFrame* frame = new RovakFrame("Rovak");
    frame->SetIcon(wxICON(rovak));
    frame->Show(true);
    return true;
}
