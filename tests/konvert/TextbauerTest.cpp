// Building texts: numbers as printf writes them, and texts longer than the
// buffer on the stack.

#include "Textbauer.h"

#include <gtest/gtest.h>

namespace
{
// Each case checks zero-padding to the width as printf's %0*lld does: the minus sign counts toward
// the width, so -5 at width 5 gives "-0005", and width 0 adds no padding.
TEST(Textbauer, GanzzahlFuelltWiePrintf)
{
    const struct
    {
        long long wert;
        int breite;
        const char* text;
    } faelle[] = {
        {0, 2, "00"},      {7, 2, "07"},          {123, 2, "123"},   {-5, 2, "-5"},
        {1, 5, "00001"},   {123456, 5, "123456"}, {-5, 5, "-0005"},  {19, 0, "19"},
        {-2147483648LL, 2, "-2147483648"},        {-9223372036854775807LL - 1, 0, "-9223372036854775808"},
    };
    for (const auto& fall : faelle)
    {
        Textbauer text;
        // The leading 'x' checks that the number is appended after existing content.
        text.Zeichen('x').Ganzzahl(fall.wert, fall.breite);
        EXPECT_EQ(text.Ergebnis(), wxString("x") + fall.text) << fall.wert;
    }
}

TEST(Textbauer, LangeTexteWachsenAufDenHeap)
{
    const wxString stueck(L"0123456789abcdefghijklmnopqrstuvwxyz\u00e4\u00f6\u00fc");
    wxString erwartet;
    Textbauer text;
    // Each round adds 39 + 1 + 3 = 43 characters, 1720 in all, so the text must outgrow its stack
    // buffer.
    for (int i = 0; i < 40; ++i)
    {
        text.Text(stueck).Zeichen(',').Ganzzahl(i, 3);
        erwartet << stueck << ',' << wxString::Format("%03d", i);
    }
    EXPECT_EQ(text.Laenge(), erwartet.length());
    // Starting from "alt" checks that SchreibeNach replaces the target rather than appending to
    // it.
    wxString ziel("alt");
    text.SchreibeNach(ziel);
    EXPECT_EQ(ziel, erwartet);
}
}
