#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "SceneTestContext.h"
#include "WindowScene.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TempAssetTree.h"
#include "engine/audio/FfmpegVideoBackend.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

using engine::VideoPlayer;

namespace {

std::string PackagedClip(const char* name) {
    std::ifstream in(std::filesystem::path(std::getenv("STACKRISE_ASSETS")) / "Video" / name,
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A world that decodes as the desktop does, with no window: decoding needs none.
struct Decoding {
    testing_support::TempAssetTree assets;
    testing_support::SceneTestContext ctx{1.0 / 60, engine::WorldConfig{assets.Root()}};
    engine::FfmpegVideoBackend backend;
    VideoPlayer& video = ctx.World().CreateObject("Preview").AddComponent<VideoPlayer>();
    int started = 0, completed = 0;
    std::uint64_t framesAtStart = 0;

    Decoding() {
        assets.Write("Video/clip.webm", PackagedClip("cross_1.webm"));
        // A WebM header and then nothing a decoder can read.
        assets.Write("Video/broken.webm", std::string("\x1A\x45\xDF\xA3", 4) + std::string(600, '\x7f'));
        ctx.World().SetVideo(&backend);
        video.loop = true;
        video.started.Add([this](VideoPlayer& v) {
            ++started;
            framesAtStart = v.FramesShown();
        });
        video.completed.Add([this](VideoPlayer&) { ++completed; });
    }
};

// The packaged clip (3 s at 15 fps) decodes frame by frame in step with the clock: started comes with
// the first decoded frame, and the looping clip starts over at its end. A clip that does not decode
// gives one error line, never starts, and the frames go on.
TEST(VideoDecode, AClipDecodesInStepWithTheClockAndLoopsAndABrokenOneGivesOneErrorLine) {
    {
        SCOPED_TRACE("the packaged clip");
        Decoding d;
        engine::MemoryLogSink log;
        d.video.clipPath = "Video/clip";
        d.video.Play();
        d.ctx.Step();
        EXPECT_EQ(d.started, 1);
        EXPECT_EQ(d.framesAtStart, 1u);
        d.ctx.RunFor(1.0);
        EXPECT_NEAR(double(d.video.FramesShown()), 16, 1);
        d.ctx.RunFor(2.5);
        EXPECT_EQ(d.completed, 1);
        EXPECT_TRUE(d.video.IsPlaying());
        EXPECT_NEAR(d.video.PlaybackTime(), 0.5, 0.1);
        EXPECT_EQ(d.started, 1);
        EXPECT_FALSE(log.Contains("does not decode"));
    }
    {
        SCOPED_TRACE("a broken clip");
        Decoding d;
        engine::MemoryLogSink log;
        d.video.clipPath = "Video/broken";
        d.video.Play();
        d.ctx.Step(10);
        EXPECT_FALSE(d.video.IsPlaying());
        EXPECT_EQ(d.started, 0);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find("Video/broken.webm: the video does not decode"), std::string::npos)
            << log.Lines()[0].text;
    }
}

// Whether FFmpeg's decoding library is mapped into this process.
bool CodecsMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libavcodec.so") != std::string::npos) return true;
    return false;
}

class VideoDraw : public testing_support::WindowScene {};

// A window that plays no clip leaves FFmpeg (and the dozens of libraries it pulls in) unmapped; the
// first clip that plays maps it.
TEST_F(VideoDraw, FfmpegIsMappedOnlyOnceAClipPlays) {
    Draw();
    EXPECT_FALSE(CodecsMapped());
    engine::Object& root = world.CreateObject("Canvas", nullptr, std::make_unique<engine::RectTransform>());
    root.AddComponent<engine::Canvas>();
    auto& video = root.AddComponent<VideoPlayer>();
    video.clipPath = "Video/cross_1";
    video.Play();
    Draw();
    EXPECT_TRUE(video.IsPlaying());
    EXPECT_TRUE(CodecsMapped());
}

// Drawn on a UI image, the preview shows the clip's frames: the image changes from one drawn frame
// to a later one.
TEST_F(VideoDraw, ThePreviewImageChangesAsTheClipPlays) {
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->clearColor = {0, 0, 0, 1};
    engine::Object& root = world.CreateObject("Canvas", nullptr, std::make_unique<engine::RectTransform>());
    root.AddComponent<engine::Canvas>();
    engine::Object& surface =
        testing_support::AddUiRect(world, "Preview", root.GetTransform(), {0, 0}, {1080, 1920});
    auto& image = surface.AddComponent<engine::Image>();
    auto& video = surface.AddComponent<VideoPlayer>();
    video.clipPath = "Video/cross_1";
    video.targetImage = &image;
    video.Play();
    auto drawnAt = [&](double seconds) {
        engine::FrameImage image;
        while (world.GetTime().unscaledTime < seconds) image = Draw();
        return image;
    };
    engine::FrameImage early = drawnAt(0.3);
    engine::FrameImage later = drawnAt(1.3);
    ASSERT_TRUE(video.IsPlaying());
    ASSERT_NE(image.GetSprite(), nullptr);
    EXPECT_EQ(image.GetSprite()->width, 270);
    int changed = 0, lit = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            changed += testing_support::Distance(early.At(x, y), later.At(x, y)) > 0.1f;
            lit += glm::length(glm::vec3(later.At(x, y))) > 0.2f;
        }
    EXPECT_GT(lit, width * height / 2) << "the frame covers the surface";
    EXPECT_GT(changed, width * height / 50) << "the picture moves";
}

}  // namespace
