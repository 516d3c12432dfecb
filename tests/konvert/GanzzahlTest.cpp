// Reading integers from text.

#include "Ganzzahl.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// Each case pairs a text with the expected value: reading stops at the first non-digit, so "0x10"
// gives 0, and out-of-range values saturate, so "99999999999" gives 2147483647. The minimum is
// written as -2147483647 - 1 because 2147483648 does not fit an int.
TEST(LeseGanzzahl, FolgtStrtolImZweiunddreissigBitBereich)
{
    const struct
    {
        const wchar_t* text;
        std::int32_t wert;
    } faelle[] = {
        {L"30", 30},
        {L" 30", 30},
        {L"+30", 30},
        {L"30 Wegpunkte", 30},
        {L"12a", 12},
        {L"1.5", 1},
        {L"007", 7},
        {L"0x10", 0},
        {L"-5", -5},
        {L"abc", 0},
        {L"", 0},
        {L"-", 0},
        {L"+-5", 0},
        {L"- 5", 0},
        {L"99999999999", 2147483647},
        {L"2147483647", 2147483647},
        {L"2147483648", 2147483647},
        {L"-2147483648", -2147483647 - 1},
        {L"-99999999999999999999999", -2147483647 - 1},
        {L"\t\n\v\f\r 42", 42},  // every ASCII white space is skipped
        {L"\u00a042", 0},         // no-break space is not white space
        {L"\u00b042", 0},
        {L"05\"/08", 5},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(LeseGanzzahl(wxString(fall.text)), fall.wert) << wxString(fall.text).utf8_str().data();
}

TEST(LeseGanzzahl, LiestNurDenBereich)
{
    const wxString text(L"1234");
    // The pointer-pair form reads only the range it is given: of "1234" just "12", giving 12.
    EXPECT_EQ(LeseGanzzahl(text.wx_str(), text.wx_str() + 2), 12);
}
}
