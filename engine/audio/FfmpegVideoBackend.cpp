#include "engine/audio/FfmpegVideoBackend.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include "engine/assets/Sprite.h"

namespace engine {

namespace {

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct FormatCloser {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecFreer {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScaleFreer {
    void operator()(SwsContext* scale) const { sws_freeContext(scale); }
};

class FfmpegDecoder : public VideoDecoder {
public:
    bool Open(const std::filesystem::path& file, std::string& error) {
        AVFormatContext* opened = nullptr;
        if (int code = avformat_open_input(&opened, file.c_str(), nullptr, nullptr); code < 0)
            return Failed(error, "cannot open it", code);
        format.reset(opened);
        if (int code = avformat_find_stream_info(format.get(), nullptr); code < 0)
            return Failed(error, "no stream information", code);
        const AVCodec* codecType = nullptr;
        stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codecType, 0);
        if (stream < 0 || !codecType) return Failed(error, "no video stream it can decode", stream);
        codec.reset(avcodec_alloc_context3(codecType));
        if (int code = avcodec_parameters_to_context(codec.get(), format->streams[stream]->codecpar);
            code < 0)
            return Failed(error, "bad codec parameters", code);
        if (int code = avcodec_open2(codec.get(), codecType, nullptr); code < 0)
            return Failed(error, "the codec does not open", code);
        if (codec->width <= 0 || codec->height <= 0) return Failed(error, "no picture size", 0);
        packet.reset(av_packet_alloc());
        decoded.reset(av_frame_alloc());
        timeBase = av_q2d(format->streams[stream]->time_base);
        return true;
    }

    std::optional<double> Next(Sprite& frame, std::string& error) override {
        for (;;) {
            int code = avcodec_receive_frame(codec.get(), decoded.get());
            if (code == 0) return Convert(frame, error);
            if (code == AVERROR_EOF) return std::nullopt;
            if (code != AVERROR(EAGAIN)) return Fault(error, "a frame does not decode", code);
            code = av_read_frame(format.get(), packet.get());
            if (code == AVERROR_EOF) {
                avcodec_send_packet(codec.get(), nullptr);  // drains the frames the codec holds
                continue;
            }
            if (code < 0) return Fault(error, "the file does not read", code);
            if (packet->stream_index == stream) code = avcodec_send_packet(codec.get(), packet.get());
            av_packet_unref(packet.get());
            if (code < 0 && code != AVERROR(EAGAIN)) return Fault(error, "a packet does not decode", code);
        }
    }

    bool Rewind(std::string& error) override {
        if (int code = av_seek_frame(format.get(), stream, 0, AVSEEK_FLAG_BACKWARD); code < 0)
            return Failed(error, "cannot go back to the start", code);
        avcodec_flush_buffers(codec.get());
        return true;
    }

    double Length() const override {
        const AVStream* video = format->streams[stream];
        if (video->duration > 0) return double(video->duration) * timeBase;
        return format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0.0;
    }

private:
    static bool Failed(std::string& error, const char* what, int code) {
        error = code < 0 ? std::string(what) + " (" + Describe(code) + ")" : what;
        return false;
    }
    static std::optional<double> Fault(std::string& error, const char* what, int code) {
        Failed(error, what, code);
        return std::nullopt;
    }

    std::optional<double> Convert(Sprite& frame, std::string& error) {
        int width = decoded->width, height = decoded->height;
        scale.reset(sws_getCachedContext(scale.release(), width, height, AVPixelFormat(decoded->format),
                                         width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                         nullptr));
        if (!scale) return Fault(error, "the frame's pixel format does not convert", 0);
        frame.width = width;
        frame.height = height;
        frame.EditPixels().resize(std::size_t(width) * std::size_t(height) * 4);
        std::uint8_t* planes[4] = {frame.EditPixels().data(), nullptr, nullptr, nullptr};
        int strides[4] = {width * 4, 0, 0, 0};
        sws_scale(scale.get(), decoded->data, decoded->linesize, 0, height, planes, strides);
        std::int64_t stamp = decoded->best_effort_timestamp;
        av_frame_unref(decoded.get());
        return stamp == AV_NOPTS_VALUE ? 0.0 : double(stamp) * timeBase;
    }

    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecFreer> codec;
    std::unique_ptr<AVPacket, PacketFreer> packet;
    std::unique_ptr<AVFrame, FrameFreer> decoded;
    std::unique_ptr<SwsContext, ScaleFreer> scale;
    int stream = -1;
    double timeBase = 0;
};

}  // namespace

FfmpegVideoBackend::FfmpegVideoBackend() {
    av_log_set_level(AV_LOG_QUIET);
}

std::unique_ptr<VideoDecoder> FfmpegVideoBackend::Open(const std::filesystem::path& file,
                                                       std::string& error) {
    auto decoder = std::make_unique<FfmpegDecoder>();
    if (!decoder->Open(file, error)) return nullptr;
    return decoder;
}

std::unique_ptr<VideoBackend> OpenPlatformVideoBackend() {
    return std::make_unique<FfmpegVideoBackend>();
}

}  // namespace engine
