#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "app/RunSession.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Desktop.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ManagerUI.h"

namespace {

// The game scene as `shot --scene game --bot` runs it, drawn into a small window only at the frames a
// test looks at. What the HUD and the popups draw is told apart from what lies behind them by taking
// the same moment again with the part switched off: one frame later, the 3D scene has hardly moved.
class GameScene : public ::testing::Test {
protected:
    static constexpr int width = 180;
    static constexpr int height = 320;
    static constexpr double frame = 1.0 / 60;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "stackrise-window-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data())) << pattern;
        folder = pattern;
        app::SimOptions run;
        run.scene = "game";
        run.bot = true;
        run.dataDir = folder;
        engine::Log::SetConsole(false);
        std::string problem;
        session = app::RunSession::Open(run, app::DesktopChannelOptions::ForSim(run.rewardCode), problem);
        ASSERT_TRUE(session) << problem;
        engine::SdlWindow::PreferOffscreenWithoutDisplay();
        engine::DesktopOptions options;
        options.audio = false;
        options.window = {"window test", width, height, false, false, false};
        desktop = engine::Desktop::Open(session->World(), options, problem);
        if (!desktop)
            GTEST_SKIP() << "no GL window here (" << problem << "); run under xvfb-run -a or with Mesa";
        desktop->SetDrawing(false);
    }
    void TearDown() override {
        desktop.reset();
        session.reset();
        engine::Log::SetConsole(true);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    double Now() const { return session->World().GetTime().unscaledTime; }
    /// Runs undrawn frames until `done` holds or `limit` seconds of the run have passed.
    bool RunUntil(const std::function<bool()>& done, double limit) {
        while (!done()) {
            if (Now() > limit || session->Done()) return false;
            desktop->Pump();
            session->Step(frame);
        }
        return true;
    }
    engine::FrameImage DrawnFrame() {
        desktop->Pump();
        desktop->SetDrawing(true);
        session->Step(frame);
        engine::FrameImage image = desktop->Capture();
        desktop->Present();
        desktop->SetDrawing(false);
        return image;
    }
    /// The frame now and the next one with `part` switched off.
    std::pair<engine::FrameImage, engine::FrameImage> WithAndWithout(engine::Object& part) {
        engine::FrameImage with = DrawnFrame();
        part.SetActive(false);
        engine::FrameImage without = DrawnFrame();
        part.SetActive(true);
        return {with, without};
    }

    /// The share of the pixels of a screen rectangle (pixels, origin bottom left) whose colour differs
    /// by more than `tolerance` between two frames.
    static float ChangedShare(const engine::FrameImage& a, const engine::FrameImage& b, engine::Rect area,
                              float tolerance = 0.12f) {
        int x0 = std::max(0, int(area.min.x)), x1 = std::min(width, int(area.Max().x));
        int y0 = std::max(0, height - int(area.Max().y)), y1 = std::min(height, height - int(area.min.y));
        int changed = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all)
                changed += glm::length(glm::vec3(a.At(x, y)) - glm::vec3(b.At(x, y))) > tolerance;
        return all ? float(changed) / float(all) : 0;
    }
    static float Brightness(glm::vec4 c) { return (c.r + c.g + c.b) / 3; }

    /// The HUD, once the game scene has loaded.
    static game::ManagerUI* Ui() { return game::ManagerUI::instance.Get(); }

    std::filesystem::path folder;
    std::unique_ptr<app::RunSession> session;
    std::unique_ptr<engine::Desktop> desktop;
};

// Once the runner is under way, the coin counter's pill (its icon and the balance) is drawn over the
// sky: a good part of its rectangle changes when it is switched off.
TEST_F(GameScene, TheHudDrawsTheCoinCounter) {
    ASSERT_TRUE(RunUntil([&] { return Now() >= 5; }, 10));
    ASSERT_TRUE(Ui() && Ui()->textCoinCount);
    engine::Transform* parent = Ui()->textCoinCount->GetTransform().Parent();
    auto* rect = dynamic_cast<engine::RectTransform*>(parent);
    ASSERT_TRUE(rect);
    engine::Object& pill = rect->Owner();
    engine::Rect area = rect->ScreenRect();
    ASSERT_GT(area.size.x, 10);
    ASSERT_GT(area.size.y, 4);
    // Near the top of the portrait screen.
    EXPECT_GT(area.min.y, height * 0.7f);
    auto [with, without] = WithAndWithout(pill);
    EXPECT_GT(ChangedShare(with, without, area), 0.4f);
    // Nothing else of the screen depends on it.
    EXPECT_LT(ChangedShare(with, without, {{0, 0}, {float(width), height * 0.5f}}), 0.1f);
}

// When the autoplayer wins the level, the win popup covers the centre of the screen and its dim darkens
// the rest.
TEST_F(GameScene, TheWinPopupCoversTheCentre) {
    auto showing = [] { return Ui() && Ui()->popupWin && Ui()->popupWin->ActiveInHierarchy(); };
    ASSERT_TRUE(RunUntil(showing, 120)) << "no win within two minutes of the run";
    // The popup's opening animation settles; the autoplayer taps on later. The desktop host's
    // stand-in interstitial, which opens over it a moment after the win, is put away.
    const double opened = Now();
    ASSERT_TRUE(RunUntil([&] { return Now() >= opened + 1.0; }, opened + 2));
    ASSERT_TRUE(showing());
    if (engine::Object* ads = session->World().Find("DesktopChannel")) ads->SetActive(false);
    auto [with, without] = WithAndWithout(*Ui()->popupWin);
    engine::Rect centre{{width * 0.3f, height * 0.4f}, {width * 0.4f, height * 0.2f}};
    EXPECT_GT(ChangedShare(with, without, centre), 0.85f);
    // The sides are darker behind the dim.
    for (glm::ivec2 side : {glm::ivec2{0, height / 2}, glm::ivec2{width - 12, height / 2}})
        EXPECT_LT(Brightness(with.Mean(side.x, side.y, 12, 20)),
                  Brightness(without.Mean(side.x, side.y, 12, 20)) - 0.05f)
            << side.x << "," << side.y;
}

}  // namespace
