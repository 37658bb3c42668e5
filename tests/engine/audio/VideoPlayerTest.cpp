/*
 * Plays clips through a VideoPlayer in a headless test world and checks on which frame its
 * notifications arrive. The fixture writes its clips to a temporary asset tree, hooks a journal to
 * started and completed, and stamps entries with the world's frame count. Tests advance time with
 * ctx.Step and compare the entries, so the expected frame numbers follow from a 0.1 s frame and a
 * 0.5 s clip.
 */
#include <gtest/gtest.h>

#include "SceneTestContext.h"
#include "engine/assets/TempAssetTree.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using engine::VideoPlayer;
using testing_support::Journal;
using testing_support::SceneTestContext;

namespace {

// Headless, a clip is only checked to be a WebM file: its first bytes are the EBML id.
constexpr std::string_view kWebmStart = "\x1A\x45\xDF\xA3 not decoded headless";

// The order of members matters: the world takes its root from assets, and video refers to a
// component inside ctx's world.
struct Fixture {
    testing_support::TempAssetTree assets;
    SceneTestContext ctx{0.1, engine::WorldConfig{assets.Root()}};
    Journal journal;
    VideoPlayer& video = ctx.World().CreateObject("Splash").AddComponent<VideoPlayer>();

    Fixture() {
        assets.Write("Video/splash.webm", kWebmStart);
        // The extension is right but the first bytes are not the EBML id, which makes this the
        // malformed clip.
        assets.Write("Video/notes.webm", "plain text, no video");
        // The path carries no extension; the file it finds is Video/splash.webm.
        video.clipPath = "Video/splash";
        video.length = 0.5;
        video.started.Add([this](VideoPlayer& v) { Note("started", v); });
        video.completed.Add([this](VideoPlayer& v) { Note("completed", v); });
    }
    void Note(const char* what, VideoPlayer& v) {
        journal.Add(std::string(what) + " @" + std::to_string(ctx.World().GetTime().frameCount) + " " +
                    v.clipPath);
    }
};

TEST(VideoPlayer, StartedFiresOnTheNextFrameAndCompletedAfterTheLength) {
    Fixture f;
    f.ctx.Step();
    f.video.Play();
    EXPECT_TRUE(f.video.IsPlaying());
    EXPECT_EQ(f.video.GetState(), VideoPlayer::State::Starting);
    EXPECT_TRUE(f.journal.Entries().empty());
    f.ctx.World().SetTimeScale(0);  // the film runs on unscaled time
    f.ctx.Step();
    EXPECT_EQ(f.journal.Entries(), (std::vector<std::string>{"started @2 Video/splash"}));
    f.ctx.Step(4);
    // Frames 3 to 6 add 0.1 each; frame 2, which reported started, counts as time 0. Frame 7 then
    // reaches the length of 0.5.
    EXPECT_NEAR(f.video.PlaybackTime(), 0.4, 1e-9);
    f.ctx.Step();
    EXPECT_EQ(f.journal.Entries().back(), "completed @7 Video/splash");
    EXPECT_FALSE(f.video.IsPlaying());
    // Five more frames would fill another round, so a clip that went on or completed twice would
    // show here.
    f.ctx.Step(5);
    EXPECT_EQ(f.journal.Entries().size(), 2u);
}

TEST(VideoPlayer, LoopingCompletesEachRoundAndStopNeverCompletes) {
    Fixture f;
    f.video.loop = true;
    f.video.Play();
    f.ctx.Step(11);
    // Rounds last five frames: 1 + 5 = 6 and 6 + 5 = 11. A new round does not report started
    // again.
    EXPECT_EQ(f.journal.Entries(),
              (std::vector<std::string>{"started @1 Video/splash", "completed @6 Video/splash",
                                        "completed @11 Video/splash"}));
    EXPECT_TRUE(f.video.IsPlaying());
    f.video.Stop();
    f.ctx.Step(10);
    EXPECT_EQ(f.journal.Entries().size(), 3u);

    // The component is already awake here, so this shows that playOnAwake acts on a later
    // activation too, at once and without a frame in between.
    f.video.playOnAwake = true;
    f.video.Owner().SetActive(false);
    f.video.Owner().SetActive(true);
    EXPECT_EQ(f.video.GetState(), VideoPlayer::State::Starting);
    f.video.Owner().SetActive(false);
    EXPECT_FALSE(f.video.IsPlaying()) << "deactivating stops it";
}

// A clip that is not there or is no WebM file: one error line naming it, and the player stays
// stopped without a started notification; the next frames go on.
TEST(VideoPlayer, AMissingOrMalformedClipGivesOneErrorLineAndNeverStarts) {
    struct Case {
        const char* clip;
        const char* named;
    } cases[] = {{"Video/gone", "Video/gone.webm"}, {"Video/notes", "Video/notes.webm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        Fixture f;
        // The sink must exist before Play, or an error logged there would be missed.
        engine::MemoryLogSink log;
        f.video.clipPath = c.clip;
        f.video.Play();
        f.ctx.Step(5);
        EXPECT_FALSE(f.video.IsPlaying());
        EXPECT_TRUE(f.journal.Entries().empty());
        int errors = 0;
        for (const engine::LogLine& line : log.Lines())
            if (line.level == engine::LogLevel::Error) {
                ++errors;
                EXPECT_NE(line.text.find(c.named), std::string::npos) << line.text;
            }
        EXPECT_EQ(errors, 1);
    }
}

}  // namespace
