// Encodes PNG frames into a VP8 WebM clip, the preview clips of the cross promotion:
//   stackrise_clip OUT.webm FPS FRAME.png...
// All frames must have the first one's size (even width and height). Single-threaded and
// bit-exact, so the same frames give the same file.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace {

// Bits per second, so a 3 s clip aims at about 135 kB.
constexpr std::int64_t kBitRate = 360'000;

struct Image {
    int width = 0, height = 0;
    // stbi_load allocates these pixels, so stbi_image_free has to release them.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels{nullptr, stbi_image_free};
};

bool Load(const char* file, Image& image) {
    int channels = 0;
    // The final 4 asks for RGBA whatever the PNG holds; the converter set up in Encoder::Open and
    // the stride in Encoder::Add both count on four bytes per pixel.
    image.pixels.reset(stbi_load(file, &image.width, &image.height, &channels, 4));
    if (!image.pixels) std::fprintf(stderr, "%s: not a readable PNG\n", file);
    return image.pixels != nullptr;
}

// Call Open once, then Add for each frame with a rising index, then Finish. After any of them
// returns false, the encoder is only fit to be destroyed.
class Encoder {
public:
    // Also runs after Open has stopped halfway: the free functions accept null, and only format
    // needs a check because it is dereferenced. The file is closed before the format context that
    // holds its handle is freed.
    ~Encoder() {
        sws_freeContext(scale);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format && !(format->oformat->flags & AVFMT_NOFILE)) avio_closep(&format->pb);
        avformat_free_context(format);
    }

    bool Open(const char* out, int width, int height, int fps) {
        const AVCodec* vp8 = avcodec_find_encoder_by_name("libvpx");
        if (!vp8) return Fail("this FFmpeg has no libvpx encoder");
        if (avformat_alloc_output_context2(&format, nullptr, "webm", out) < 0) return Fail("no WebM muxer");
        format->flags |= AVFMT_FLAG_BITEXACT;
        AVStream* stream = avformat_new_stream(format, nullptr);
        codec = avcodec_alloc_context3(vp8);
        codec->width = width;
        codec->height = height;
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick is one frame, which lets Add use the plain frame index as the timestamp.
        codec->time_base = AVRational{1, fps};
        codec->framerate = AVRational{fps, 1};
        codec->bit_rate = kBitRate;
        // At most two seconds between key frames: 30 frames at 15 fps.
        codec->gop_size = fps * 2;
        codec->thread_count = 1;
        codec->flags |= AV_CODEC_FLAG_BITEXACT;
        // Some containers keep the codec's setup data in their own header. The encoder must know
        // this before it is opened, as it must the options below.
        if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(codec->priv_data, "deadline", "good", 0);
        av_opt_set_int(codec->priv_data, "cpu-used", 1, 0);
        if (avcodec_open2(codec, vp8, nullptr) < 0) return Fail("the encoder does not open");
        // Copied only after the codec is open, when its parameters are final, and before the
        // header that records them.
        avcodec_parameters_from_context(stream->codecpar, codec);
        // Only a request: writing the header may replace it with the muxer's own time base, so
        // Send rescales every packet.
        stream->time_base = codec->time_base;
        streamIndex = stream->index;
        if (avio_open(&format->pb, out, AVIO_FLAG_WRITE) < 0) return Fail("cannot write the file");
        if (avformat_write_header(format, nullptr) < 0) return Fail("the header does not write");
        frame = av_frame_alloc();
        frame->format = codec->pix_fmt;
        frame->width = width;
        frame->height = height;
        // The buffer is sized from the format, width and height set just above.
        if (av_frame_get_buffer(frame, 0) < 0) return Fail("no frame buffer");
        packet = av_packet_alloc();
        scale = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_BICUBIC,
                               nullptr, nullptr, nullptr);
        return scale != nullptr || Fail("no colour conversion");
    }

    bool Add(const Image& image, std::int64_t index) {
        // The encoder may still hold a reference to the previous picture; this gives the frame a
        // buffer of its own before the pixels are overwritten.
        if (av_frame_make_writable(frame) < 0) return Fail("the frame is not writable");
        const std::uint8_t* planes[1] = {image.pixels.get()};
        int strides[1] = {image.width * 4};
        sws_scale(scale, planes, strides, 0, image.height, frame->data, frame->linesize);
        frame->pts = index;
        return Send(frame);
    }

    // The null frame tells the encoder that no more input comes, so Send drains the packets it
    // held back. The trailer is written only once that succeeds.
    bool Finish() { return Send(nullptr) && av_write_trailer(format) == 0; }

private:
    static bool Fail(const char* what) {
        std::fprintf(stderr, "stackrise_clip: %s\n", what);
        return false;
    }
    // One frame in may give no packet or several. The loop ends on EAGAIN, when the encoder wants
    // more input, or on EOF, when it is drained after the null frame.
    bool Send(AVFrame* input) {
        if (avcodec_send_frame(codec, input) < 0) return Fail("a frame does not encode");
        for (;;) {
            int code = avcodec_receive_packet(codec, packet);
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
            if (code < 0) return Fail("a packet does not encode");
            // From frame ticks to the stream's units: with a millisecond time base, frame 3 at 15
            // fps moves from 3 to 200.
            av_packet_rescale_ts(packet, codec->time_base, format->streams[streamIndex]->time_base);
            packet->stream_index = streamIndex;
            // The muxer takes over the packet's data and leaves the packet blank, ready for the
            // next receive.
            if (av_interleaved_write_frame(format, packet) < 0) return Fail("a packet does not write");
        }
    }

    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scale = nullptr;
    int streamIndex = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: stackrise_clip OUT.webm FPS FRAME.png...\n");
        return 2;
    }
    // Text that is not a number gives 0, which the range check turns away.
    int fps = std::atoi(argv[2]);
    if (fps <= 0 || fps > 60) {
        std::fprintf(stderr, "stackrise_clip: FPS must be 1 to 60, not %s\n", argv[2]);
        return 2;
    }
    // Every picture is loaded and checked before the encoder opens, so a bad input ends the run
    // without touching the output file.
    std::vector<Image> frames(std::size_t(argc - 3));
    for (int i = 3; i < argc; ++i)
        if (!Load(argv[i], frames[std::size_t(i - 3)])) return 1;
    const Image& first = frames.front();
    // Starts at the first frame itself, so an odd size is caught even with a single picture. YUV
    // 4:2:0 stores colour at half the width and height, hence the even sizes.
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (frames[i].width != first.width || frames[i].height != first.height || first.width % 2 ||
            first.height % 2) {
            std::fprintf(stderr, "%s: frames must share one even size\n", argv[i + 3]);
            return 1;
        }
    av_log_set_level(AV_LOG_ERROR);
    Encoder encoder;
    if (!encoder.Open(argv[1], first.width, first.height, fps)) return 1;
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (!encoder.Add(frames[i], std::int64_t(i))) return 1;
    return encoder.Finish() ? 0 : 1;
}
