// The line builders where the output files would need huge inputs.

#include "Ausgabezeilen.h"

#include <gtest/gtest.h>

namespace
{
TEST(Ausgabezeilen, LangePunktnummernBleibenGanz)
{
    const Punkt punkt{"NAME", "49.12345", "08.12345"};
    const wxString& dms = KoordinatenKennung(1);
    EXPECT_EQ(RpZeile(dms, 123456, punkt), "RP,DMS,123456,08.12345,49.12345,,,NAME");
    EXPECT_EQ(WpZeile(dms, 1234567, punkt), "WP,DMS,1234567,08.12345,49.12345,01/01/1999,01:01:00,NAME");
    EXPECT_EQ(RnZeile(123), "RN,123,R123");
}
}
