#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/render/FontLibrary.h"

namespace {

// The screens ask for a dozen sizes of one font: they share one face, and each size measures as a
// face opened at that size alone does, also when asked for again after others.
TEST(FontLibrary, EverySizeOfAFontSharesOneFaceAndMeasuresAsItsOwn) {
    // The default font needs no assets folder.
    engine::FontLibrary fonts{std::filesystem::path()};
    if (!fonts.Ready()) GTEST_SKIP() << "no CJK-capable font here";
    const std::vector<int> sizes{16, 24, 48, 80, 24, 16};
    TTF_Font* shared = fonts.Get("", sizes.front());
    ASSERT_TRUE(shared);
    for (int pixels : sizes) {
        SCOPED_TRACE(pixels);
        TTF_Font* face = fonts.Get("", pixels);
        EXPECT_EQ(face, shared);
        TTF_Font* alone = TTF_OpenFont(engine::FontLibrary::FindDefaultFont().c_str(), pixels);
        ASSERT_TRUE(alone);
        int w = 0, h = 0, aloneW = 0, aloneH = 0;
        ASSERT_EQ(TTF_SizeUTF8(face, "关卡 Level 29", &w, &h), 0);
        ASSERT_EQ(TTF_SizeUTF8(alone, "关卡 Level 29", &aloneW, &aloneH), 0);
        EXPECT_EQ(w, aloneW);
        EXPECT_EQ(h, aloneH);
        EXPECT_EQ(TTF_FontLineSkip(face), TTF_FontLineSkip(alone));
        TTF_CloseFont(alone);
    }
}

}  // namespace
