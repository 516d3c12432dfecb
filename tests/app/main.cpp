#include "LocaleEinrichten.h"
#include "RovakTestHook.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

namespace
{
// The GUI tests run with the toolkit initialised by a plain application
// object; RovakApp's own start-up is tested where it matters. The locale is
// set up as the program does it, so the toolkit's own texts (the wizard's
// buttons) are the German ones the user sees.
class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        LocaleEinrichten(m_locale);
        return true;
    }

private:
    wxLocale m_locale;
};

void FailOnAssert(const wxString& file, int line, const wxString& func,
                  const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assertion in " << func.utf8_str().data() << ": "
        << cond.utf8_str().data() << " " << msg.utf8_str().data();
}
}

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "cannot start the toolkit: no display?\n");
        return 2;
    }
    if (!wxTheApp->CallOnInit())
        return 2;
    wxSetAssertHandler(FailOnAssert);
    InstallUnexpectedDialogGuard();
    const int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
