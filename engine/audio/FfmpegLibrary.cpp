/*
 * Opens FFmpeg's four shared libraries at run time and fills a table of function pointers from
 * them. Load hands out the table only when each library and each entry point was found; on a
 * failure the half-filled object is dropped and its destructor closes what was opened.
 */
#include "engine/audio/FfmpegLibrary.h"

#include <dlfcn.h>

namespace engine {

std::shared_ptr<const FfmpegLibrary> FfmpegLibrary::Load(std::string& error) {
    std::shared_ptr<FfmpegLibrary> self(new FfmpegLibrary());
    // libavutil first: the others need it.
    const std::string names[] = {"libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR),
                                 "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR),
                                 "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR),
                                 "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR)};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // RTLD_NOW makes an unresolved symbol fail here rather than in a later call; RTLD_LOCAL
        // keeps FFmpeg's symbols out of the global scope.
        self->handles[i] = dlopen(names[i].c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!self->handles[i]) {
            const char* why = dlerror();
            error = "FFmpeg is missing (" + std::string(why ? why : names[i]) + ")";
            return nullptr;
        }
    }
    auto find = [&self](const char* name) -> void* {
        for (void* handle : self->handles)
            if (void* symbol = dlsym(handle, name)) return symbol;
        return nullptr;
    };
// The pointer's type comes from the header's own declaration, so calls through the table are
// checked against that signature.
#define STACKRISE_FFMPEG_LOOKUP(name)                              \
    self->name = reinterpret_cast<decltype(&::name)>(find(#name)); \
    if (!self->name) {                                             \
        error = std::string("FFmpeg's libraries lack ") + #name;   \
        return nullptr;                                            \
    }
    STACKRISE_FFMPEG_FUNCTIONS(STACKRISE_FFMPEG_LOOKUP)
#undef STACKRISE_FFMPEG_LOOKUP
    // FFmpeg's own console messages are silenced: a fault is the player's one error line.
    self->av_log_set_level(AV_LOG_QUIET);
    return self;
}

FfmpegLibrary::~FfmpegLibrary() {
    // After a failed Load the handles not reached are still null.
    for (void* handle : handles)
        if (handle) dlclose(handle);
}

}  // namespace engine
