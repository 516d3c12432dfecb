// Parsing cases that the output files cannot show: the texts of points that
// are not valid, and the reuse of one Punkt for many lines.

#include "Einstellungen.h"
#include "ParseLine.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
class ParseLineTest : public testing::Test
{
protected:
    void TearDown() override { eingabeFormat = m_altesFormat; }

    const int m_altesFormat = eingabeFormat;
};

// Latin-1 bytes to the characters the converter reads them as.
wxString Zeile(const std::string& bytes)
{
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}

TEST_F(ParseLineTest, EinzeichenKoordinatenWerdenWeitergegeben)
{
    const struct
    {
        int code;
        const char* zeile;
        const char* erste;
        const char* zweite;
    } faelle[] = {
        {4, "a\tb\tc\td\te\tf\t(((,12", ".", "12."},
        {0, "a\tb\tc\td\te\tf\tg\t(,12", ".", "12."},
        {4, "a\tb\tc\td\te\tf\t4912345", "49.12345", "."},
        {4, "a\tb\tc\td\te\tf\t4912345,)))", "49.12345", "."},
        {1, "a\tb\tc\td\te\tf\tg\t(,1", "00.00000", "1."},
        {5, "a\tb\tc\td\te\tf\t-,1", "-00.00000", "1."},
    };
    for (const auto& fall : faelle)
    {
        eingabeFormat = fall.code;
        Punkt punkt;
        ASSERT_TRUE(ParseLine(fall.zeile, punkt)) << fall.zeile;
        EXPECT_EQ(punkt.ersteKoordinate, fall.erste) << fall.zeile;
        EXPECT_EQ(punkt.zweiteKoordinate, fall.zweite) << fall.zeile;
    }
}

TEST_F(ParseLineTest, JedeZeileBeginntLeer)
{
    eingabeFormat = FORMAT_REISEPLANER_602;
    Punkt punkt;
    ASSERT_TRUE(ParseLine("a\tb\tc\tLanger Name\te\tf\tg\t(4912345,0812345)", punkt));
    ASSERT_TRUE(ParseLine("a\tb\tc\t\te\tf\tg\t(1,2)", punkt));
    EXPECT_EQ(punkt.name, "");
    EXPECT_EQ(punkt.ersteKoordinate, "00.00001");
    EXPECT_EQ(punkt.zweiteKoordinate, "2.");

    EXPECT_FALSE(ParseLine("a\tb\tc\tName\te\tf\tg\t,2", punkt));
    EXPECT_EQ(punkt.name, "");
    EXPECT_EQ(punkt.ersteKoordinate, "");
    EXPECT_EQ(punkt.zweiteKoordinate, "");

    // map+guide gives no name, also after a line that had one.
    ASSERT_TRUE(ParseLine("a\tb\tc\tName\te\tf\tg\t(1,2)", punkt));
    eingabeFormat = FORMAT_MAPGUIDE_7;
    ASSERT_TRUE(ParseLine(Zeile("Name 49\xb0" "07'05\"/08\xb0" "24'31\""), punkt));
    EXPECT_EQ(punkt.name, "");
    EXPECT_EQ(punkt.ersteKoordinate, "49.0705");
    EXPECT_EQ(punkt.zweiteKoordinate, "08.2431");
}

// The C library's wide tables map 0xFF to U+0178 under any UTF-8 locale; the
// name must keep to the Windows-1252 pairs whatever the locale says.
TEST_F(ParseLineTest, GrossschreibungUnabhaengigVomLocale)
{
    const std::string alt = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "C.UTF-8"))
        GTEST_SKIP() << "no C.UTF-8 locale";
    eingabeFormat = FORMAT_REISEPLANER_5;
    Punkt punkt;
    const bool ergebnis = ParseLine(Zeile("a\tb\tc\t\xff\xe9\xb5\xf7z\te\tf\tg\t1,2"), punkt);
    std::setlocale(LC_ALL, alt.c_str());
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(punkt.name, Zeile("\x9f\xc9\xb5\xf7Z"));
}
}
