/*
 * Finds font files and opens them through SDL2_ttf, keeping each opened size until the library is
 * destroyed. The constructor starts SDL2_ttf and then looks for the default font; if either fails,
 * `defaultFile` stays empty and Get returns null from then on. Otherwise Get resolves the name to
 * a file through FileOf and looks up that file and size in `fonts` before opening anything.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <system_error>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace engine {

std::filesystem::path FontLibrary::FindDefaultFont() {
    std::vector<std::filesystem::path> candidates;
    // Tried first, but a value that names no regular file falls through to the fixed paths.
    if (const char* env = std::getenv("STACKRISE_FONT"); env && *env) candidates.emplace_back(env);
    for (const char* path :
         {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/system/fonts/NotoSansCJK-Regular.ttc",
          "/system/fonts/DroidSansFallback.ttf"})
        candidates.emplace_back(path);
    // The overload with an error code keeps an unreadable path from throwing; it simply counts as
    // no file.
    std::error_code error;
    for (const auto& path : candidates)
        if (std::filesystem::is_regular_file(path, error)) return path;
    return {};
}

FontLibrary::FontLibrary(std::filesystem::path root) : assetsRoot(std::move(root)) {
    if (TTF_Init() != 0) {
        Log::Error("renderer: SDL2_ttf does not start ({}); texts are not drawn", TTF_GetError());
        return;
    }
    ttfStarted = true;
    defaultFile = FindDefaultFont();
    if (defaultFile.empty())
        Log::Error(
            "renderer: no CJK-capable font found (install fonts-wqy-microhei or set STACKRISE_FONT); "
            "texts are not drawn");
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit; null entries stand for failed opens.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit();
}

std::filesystem::path FontLibrary::FileOf(const std::string& font) {
    if (font.empty()) return defaultFile;
    std::error_code error;
    // An empty result means the path is accepted; any other name goes straight to the default font
    // without touching the disk.
    if (AssetDatabase::CheckPath(font).empty())
        for (const char* extension : {".ttf", ".ttc", ".otf"}) {
            auto file = assetsRoot / (font + extension);
            if (std::filesystem::is_regular_file(file, error)) return file;
        }
    if (reported.insert(font).second) Log::Error("renderer: no font '{}'; using the default font", font);
    return defaultFile;
}

TTF_Font* FontLibrary::Get(const std::string& font, int pixels) {
    if (!Ready() || pixels <= 0) return nullptr;
    // Keyed by the resolved file, so an empty name and a missing one share the default font's
    // entry.
    auto key = std::make_pair(FileOf(font), pixels);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont(key.first.c_str(), pixels);
    if (!opened && reported.insert(key.first.string()).second)
        Log::Error("renderer: cannot open the font {} ({})", key.first.string(), TTF_GetError());
    // A failed open is stored as null too, so it is not tried again on later calls.
    fonts.emplace(key, opened);
    return opened;
}

}  // namespace engine
