#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Fonts opened through SDL2_ttf, one face per file, set to the size each caller asks for. The default font
/// is a CJK-capable one found at run time (WenQuanYi Micro Hei on Debian, Noto CJK or Droid fallback on
/// Android); $STACKRISE_FONT names another file. Main thread only.
class FontLibrary {
public:
    /// `assetsRoot` holds the fonts that Text::font names (`<font>.ttf` or `.ttc`).
    explicit FontLibrary(std::filesystem::path assetsRoot);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// False when SDL2_ttf cannot start or no default font exists (logged once).
    bool Ready() const { return !defaultFile.empty(); }
    /// The font for `font` (empty: the default; a missing one falls back to it, logged once) at
    /// `pixels` high, or null when no font can be opened. The face is shared by every size: it holds
    /// this size until the next call.
    TTF_Font* Get(const std::string& font, int pixels);

    /// The first readable file among the usual CJK font locations, or empty.
    static std::filesystem::path FindDefaultFont();

private:
    std::filesystem::path FileOf(const std::string& font);

    std::filesystem::path assetsRoot;
    std::filesystem::path defaultFile;
    bool ttfStarted = false;
    struct Face {
        TTF_Font* font = nullptr;
        int pixels = 0;
    };
    // A CJK face costs about half a megabyte, whatever its size.
    std::map<std::filesystem::path, Face> faces;
    std::set<std::string> reported;
};

}  // namespace engine
