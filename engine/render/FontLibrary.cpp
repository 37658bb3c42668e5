/*
 * Resolves font names to files and keeps one open SDL_ttf face per file, resized on demand. The
 * constructor starts the library and picks the default file; Get then maps a name to a file, opens
 * it on first use and sets the size. A failure is logged once per name or file, not on every call.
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
    // Tried first, so it wins over the built-in paths; an empty variable counts as unset, and a
    // path that is no regular file falls through to them.
    if (const char* env = std::getenv("STACKRISE_FONT"); env && *env) candidates.emplace_back(env);
    for (const char* path :
         {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/system/fonts/NotoSansCJK-Regular.ttc",
          "/system/fonts/DroidSansFallback.ttf"})
        candidates.emplace_back(path);
    // With an error code the check does not throw, and a path that cannot be examined counts as
    // absent.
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
    // Fonts have to be closed before TTF_Quit shuts the library down. Faces that failed to open
    // are stored as null and skipped.
    for (auto& [file, face] : faces)
        if (face.font) TTF_CloseFont(face.font);
    if (ttfStarted) TTF_Quit();
}

std::filesystem::path FontLibrary::FileOf(const std::string& font) {
    if (font.empty()) return defaultFile;
    std::error_code error;
    std::string why;
    for (const char* extension : {".ttf", ".ttc", ".otf"}) {
        auto file = AssetDatabase::FileUnder(assetsRoot, font, extension, why);
        // An empty path ends the search early, and `why` is added to the log line if it was
        // filled.
        if (file.empty()) break;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    if (reported.insert(font).second)
        Log::Error("renderer: no font '{}'{}; using the default font", font,
                   why.empty() ? "" : " (" + why + ")");
    return defaultFile;
}

TTF_Font* FontLibrary::Get(const std::string& font, int pixels) {
    // Without a default font even a named font gives null.
    if (!Ready() || pixels <= 0) return nullptr;
    std::filesystem::path file = FileOf(font);
    auto it = faces.find(file);
    if (it == faces.end()) {
        // A failed open is stored too, so that file is not tried again, at this size or another.
        Face face{TTF_OpenFont(file.c_str(), pixels), pixels};
        if (!face.font && reported.insert(file.string()).second)
            Log::Error("renderer: cannot open the font {} ({})", file.string(), TTF_GetError());
        return faces.emplace(file, face).first->second.font;
    }
    Face& face = it->second;
    // The recorded size changes only when SDL_ttf accepts the new one; otherwise the last line
    // returns null rather than a face of the wrong size. Asking for 24 and then 32 gives the same
    // pointer, so the text at 24 must be rendered before the second call.
    if (face.font && face.pixels != pixels && TTF_SetFontSize(face.font, pixels) == 0) face.pixels = pixels;
    return face.font && face.pixels == pixels ? face.font : nullptr;
}

}  // namespace engine
