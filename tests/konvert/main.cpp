#include <gtest/gtest.h>

#include <wx/init.h>
#include <wx/log.h>

namespace
{
// A failed wx assertion is a failed test, never a silent log line.
void FailOnAssert(const wxString& file, int line, const wxString& func,
                  const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assertion in " << func.utf8_str().data() << ": "
        << cond.utf8_str().data() << " " << msg.utf8_str().data();
}
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    wxSetAssertHandler(FailOnAssert);
    return RUN_ALL_TESTS();
}
