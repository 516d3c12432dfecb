/*
 * Loads the application icon and the wizard's bitmap from their XPM data and checks their sizes
 * and colour counts. Farben counts distinct RGB triples over the pixels that are not transparent,
 * so a mask never adds a colour.
 */
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>

#include <set>
#include <tuple>

#include "BMP_Rovak.xpm"
#include "rovak.xpm"

namespace
{
// Distinct colours of the opaque pixels.
size_t Farben(const wxImage& bild)
{
    std::set<std::tuple<unsigned char, unsigned char, unsigned char>> farben;
    for (int y = 0; y < bild.GetHeight(); ++y)
        for (int x = 0; x < bild.GetWidth(); ++x)
            if (!bild.IsTransparent(x, y))
                farben.emplace(bild.GetRed(x, y), bild.GetGreen(x, y), bild.GetBlue(x, y));
    return farben.size();
}

TEST(RessourcenTest, IconUndAssistentenbildLadenMitGroesseUndFarbzahl)
{
    const wxIcon icon = wxICON(rovak);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetSize(), wxSize(32, 32));
    EXPECT_LE(Farben(wxBitmap(icon).ConvertToImage()), 16u);

    const wxBitmap bild = wxBITMAP(BMP_Rovak);
    ASSERT_TRUE(bild.IsOk());
    EXPECT_EQ(bild.GetSize(), wxSize(116, 260));
    const wxImage pixel = bild.ConvertToImage();
    // Without a mask every pixel of the wizard bitmap is opaque, so all of them count against the
    // 256-colour limit below.
    EXPECT_FALSE(pixel.HasMask());
    EXPECT_LE(Farben(pixel), 256u);
}
}
