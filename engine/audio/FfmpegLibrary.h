#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>

namespace engine {

#define STACKRISE_FFMPEG_FUNCTIONS(X) \
    X(av_find_best_stream)            \
    X(av_frame_alloc)                 \
    X(av_frame_free)                  \
    X(av_frame_unref)                 \
    X(av_log_set_level)               \
    X(av_packet_alloc)                \
    X(av_packet_free)                 \
    X(av_packet_unref)                \
    X(av_read_frame)                  \
    X(av_seek_frame)                  \
    X(av_strerror)                    \
    X(avcodec_alloc_context3)         \
    X(avcodec_flush_buffers)          \
    X(avcodec_free_context)           \
    X(avcodec_open2)                  \
    X(avcodec_parameters_to_context)  \
    X(avcodec_receive_frame)          \
    X(avcodec_send_packet)            \
    X(avformat_close_input)           \
    X(avformat_find_stream_info)      \
    X(avformat_open_input)            \
    X(sws_freeContext)                \
    X(sws_getCachedContext)           \
    X(sws_scale)

/// FFmpeg's entry points, looked up in its shared libraries (of the version the build's headers
/// name) when the first clip opens: a run that plays no video never maps FFmpeg and the dozens of
/// libraries it pulls in (15-20 MB resident). The libraries stay loaded while the table lives.
class FfmpegLibrary {
public:
#define STACKRISE_FFMPEG_MEMBER(name) decltype(&::name) name = nullptr;
    STACKRISE_FFMPEG_FUNCTIONS(STACKRISE_FFMPEG_MEMBER)
#undef STACKRISE_FFMPEG_MEMBER

    /// The table, or null with `error` set to one line naming the library or entry point missing.
    static std::shared_ptr<const FfmpegLibrary> Load(std::string& error);
    ~FfmpegLibrary();
    FfmpegLibrary(const FfmpegLibrary&) = delete;
    FfmpegLibrary& operator=(const FfmpegLibrary&) = delete;

private:
    FfmpegLibrary() = default;
    void* handles[4] = {};
};

}  // namespace engine
