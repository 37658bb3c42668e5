/*
 * Turns a video file into RGBA sprites, one frame per call. The backend loads the FFmpeg table on
 * the first open and shares it with its decoders. A decoder opens the container and picks a video
 * stream; Next then feeds packets from the file to the codec until a frame comes out, which
 * Convert turns into RGBA. Rewind seeks and flushes so that the same decoder can run again. A
 * decoder's Open has to succeed before its other methods are called, since they use the contexts
 * it sets up.
 */
#include "engine/audio/FfmpegVideoBackend.h"

#include "engine/assets/Sprite.h"
#include "engine/audio/FfmpegLibrary.h"

namespace engine {

namespace {

// Deleters of FFmpeg's objects; the decoder that holds them holds the library too, declared first.
struct FormatCloser {
    const FfmpegLibrary* ff;
    void operator()(AVFormatContext* format) const { ff->avformat_close_input(&format); }
};
struct CodecFreer {
    const FfmpegLibrary* ff;
    void operator()(AVCodecContext* codec) const { ff->avcodec_free_context(&codec); }
};
struct PacketFreer {
    const FfmpegLibrary* ff;
    void operator()(AVPacket* packet) const { ff->av_packet_free(&packet); }
};
struct FrameFreer {
    const FfmpegLibrary* ff;
    void operator()(AVFrame* frame) const { ff->av_frame_free(&frame); }
};
struct ScaleFreer {
    const FfmpegLibrary* ff;
    void operator()(SwsContext* scale) const { ff->sws_freeContext(scale); }
};

class FfmpegDecoder : public VideoDecoder {
public:
    // The parameter is already moved from when `ff` is set, hence this->library. The deleters copy
    // `ff`, so it has to stay declared ahead of the pointers that use it.
    explicit FfmpegDecoder(std::shared_ptr<const FfmpegLibrary> library)
        : library(std::move(library)),
          ff(this->library.get()),
          format(nullptr, {ff}),
          codec(nullptr, {ff}),
          packet(nullptr, {ff}),
          decoded(nullptr, {ff}),
          scale(nullptr, {ff}) {}

    bool Open(const std::filesystem::path& file, std::string& error) {
        AVFormatContext* opened = nullptr;
        if (int code = ff->avformat_open_input(&opened, file.c_str(), nullptr, nullptr); code < 0)
            return Failed(error, "cannot open it", code);
        // Ownership is taken only after success, because avformat_open_input frees the context
        // itself when it fails.
        format.reset(opened);
        if (int code = ff->avformat_find_stream_info(format.get(), nullptr); code < 0)
            return Failed(error, "no stream information", code);
        const AVCodec* codecType = nullptr;
        // The two -1 values leave the choice of stream to FFmpeg. A negative result is an error
        // code, whose text Failed adds to the message.
        stream = ff->av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codecType, 0);
        if (stream < 0 || !codecType) return Failed(error, "no video stream it can decode", stream);
        codec.reset(ff->avcodec_alloc_context3(codecType));
        if (int code = ff->avcodec_parameters_to_context(codec.get(), format->streams[stream]->codecpar);
            code < 0)
            return Failed(error, "bad codec parameters", code);
        if (int code = ff->avcodec_open2(codec.get(), codecType, nullptr); code < 0)
            return Failed(error, "the codec does not open", code);
        if (codec->width <= 0 || codec->height <= 0) return Failed(error, "no picture size", 0);
        packet.reset(ff->av_packet_alloc());
        decoded.reset(ff->av_frame_alloc());
        // Timestamps count in units of the time base: at 1/1000, a stamp of 2500 is 2.5 seconds.
        timeBase = av_q2d(format->streams[stream]->time_base);
        return true;
    }

    // The codec is asked for a frame before a packet is read, because one packet may give several
    // frames and a codec may hold some back. EAGAIN from the codec means that it needs more input,
    // and only that case goes on to read the file.
    std::optional<double> Next(Sprite& frame, std::string& error) override {
        for (;;) {
            int code = ff->avcodec_receive_frame(codec.get(), decoded.get());
            if (code == 0) return Convert(frame, error);
            if (code == AVERROR_EOF) return std::nullopt;
            if (code != AVERROR(EAGAIN)) return Fault(error, "a frame does not decode", code);
            code = ff->av_read_frame(format.get(), packet.get());
            // The end of the file is not yet the end of the clip: the loop goes on until the codec
            // itself reports AVERROR_EOF.
            if (code == AVERROR_EOF) {
                ff->avcodec_send_packet(codec.get(), nullptr);  // drains the frames the codec holds
                continue;
            }
            if (code < 0) return Fault(error, "the file does not read", code);
            // For a packet of another stream, such as sound, `code` keeps the non-negative result
            // of the read, and the packet is just released.
            if (packet->stream_index == stream) code = ff->avcodec_send_packet(codec.get(), packet.get());
            // Released before the error check, so the fault return leaves no packet data
            // referenced.
            ff->av_packet_unref(packet.get());
            if (code < 0 && code != AVERROR(EAGAIN)) return Fault(error, "a packet does not decode", code);
        }
    }

    bool Rewind(std::string& error) override {
        if (int code = ff->av_seek_frame(format.get(), stream, 0, AVSEEK_FLAG_BACKWARD); code < 0)
            return Failed(error, "cannot go back to the start", code);
        // Frames the codec still holds belong to the old position, and a drained codec would go on
        // reporting AVERROR_EOF until flushed, so a loop would end right after the seek.
        ff->avcodec_flush_buffers(codec.get());
        return true;
    }

    // The stream's duration counts in its time base and is preferred. The container's counts in
    // microseconds, so 2500000 gives 2.5 seconds.
    double Length() const override {
        const AVStream* video = format->streams[stream];
        if (video->duration > 0) return double(video->duration) * timeBase;
        return format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0.0;
    }

private:
    // Returns false so that callers can return the call itself. A code of 0 or above marks a
    // failure found by this class, which has no FFmpeg text to add.
    bool Failed(std::string& error, const char* what, int code) const {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        if (code < 0) ff->av_strerror(code, text, sizeof text);
        error = code < 0 ? std::string(what) + " (" + text + ")" : what;
        return false;
    }
    // Gives Next's form of a failure: no value and a non-empty `error`, which is how a caller
    // tells a fault from the end of the clip.
    std::optional<double> Fault(std::string& error, const char* what, int code) const {
        Failed(error, what, code);
        return std::nullopt;
    }

    std::optional<double> Convert(Sprite& frame, std::string& error) {
        int width = decoded->width, height = decoded->height;
        // release() gives the old context away, because sws_getCachedContext either returns it or
        // frees it and makes another when the size or pixel format has changed. Keeping ownership
        // here would free it twice.
        scale.reset(ff->sws_getCachedContext(scale.release(), width, height, AVPixelFormat(decoded->format),
                                             width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                             nullptr));
        if (!scale) return Fault(error, "the frame's pixel format does not convert", 0);
        frame.width = width;
        frame.height = height;
        // One packed plane of four bytes per pixel: a 640 by 360 frame takes 921600 bytes, with a
        // stride of 2560.
        frame.EditPixels().resize(std::size_t(width) * std::size_t(height) * 4);
        std::uint8_t* planes[4] = {frame.EditPixels().data(), nullptr, nullptr, nullptr};
        int strides[4] = {width * 4, 0, 0, 0};
        ff->sws_scale(scale.get(), decoded->data, decoded->linesize, 0, height, planes, strides);
        // Read first, since av_frame_unref resets the frame's fields.
        std::int64_t stamp = decoded->best_effort_timestamp;
        ff->av_frame_unref(decoded.get());
        return stamp == AV_NOPTS_VALUE ? 0.0 : double(stamp) * timeBase;
    }

    std::shared_ptr<const FfmpegLibrary> library;
    const FfmpegLibrary* ff;
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecFreer> codec;
    std::unique_ptr<AVPacket, PacketFreer> packet;
    std::unique_ptr<AVFrame, FrameFreer> decoded;
    std::unique_ptr<SwsContext, ScaleFreer> scale;
    int stream = -1;
    double timeBase = 0;
};

}  // namespace

std::unique_ptr<VideoDecoder> FfmpegVideoBackend::Open(const std::filesystem::path& file,
                                                       std::string& error) {
    // A failed load leaves `library` null, so the next Open tries again.
    if (!library) library = FfmpegLibrary::Load(error);
    if (!library) return nullptr;
    // The decoder gets a shared reference of its own, so FFmpeg stays loaded even if the decoder
    // outlives the backend.
    auto decoder = std::make_unique<FfmpegDecoder>(library);
    if (!decoder->Open(file, error)) return nullptr;
    return decoder;
}

std::unique_ptr<VideoBackend> OpenPlatformVideoBackend() {
    return std::make_unique<FfmpegVideoBackend>();
}

}  // namespace engine
