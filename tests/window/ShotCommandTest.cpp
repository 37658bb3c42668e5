/*
 * Runs the shot command in-process against a temporary folder and checks its exit code, the PNG
 * files it writes and the errors it logs. Each test starts from the fixture's valid options and
 * changes what it needs, then decodes the written images to look at their size or pixels. Tests
 * that need a picture skip themselves when the run fails and no GL window can be opened; any other
 * failure counts.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/ShotCommand.h"
#include "engine/assets/AssetReaders.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlWindow.h"

namespace {

class ShotCommand : public ::testing::Test {
protected:
    ShotCommand() {
        // mkdtemp writes the unique name over the X's in place, so it needs a writable buffer; the
        // result is copied into folder before pattern goes away.
        std::string pattern = (std::filesystem::temp_directory_path() / "stackrise-shot-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~ShotCommand() override {
        // The overload with an error code reports a failed clean-up here instead of throwing,
        // which in a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Gives null when the file is missing or empty, as a stream that did not open yields no bytes.
    // Looks in the folder that Options sets as the output.
    std::shared_ptr<engine::Sprite> Read(const std::string& name) {
        std::ifstream in(folder / "out" / name, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        return bytes.empty() ? nullptr : engine::ReadSprite(bytes, name, name);
    }
    app::ShotOptions Options() {
        app::ShotOptions options;
        options.run.scene = "showcase";
        options.out = folder / "out";
        options.run.dataDir = folder / "data";
        return options;
    }

    std::filesystem::path folder;
};

// One PNG of the asked size per time, also for times that fall in the same frame.
TEST_F(ShotCommand, WritesOneImagePerTimeAtTheAskedSize) {
    app::ShotOptions options = Options();
    // Neither sorted nor unique on purpose: the files are numbered from 1 in time order, so 0.2
    // becomes shot-01 and the two 0.5 entries become shot-02 and shot-03.
    options.at = {0.5, 0.2, 0.5};
    options.size = "180x320";
    int code = app::RunShot(options);
    std::string whyNot;
    // A window is tried only after a failed run, to tell a machine without GL from a real error,
    // which goes on to the assertion.
    if (code != 0 && !engine::SdlWindow::Open({}, whyNot))
        GTEST_SKIP() << "no GL window here (" << whyNot << ")";
    ASSERT_EQ(code, 0);
    for (const char* name : {"shot-01-0.20s.png", "shot-02-0.50s.png", "shot-03-0.50s.png"}) {
        auto image = Read(name);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->width, 180);
        EXPECT_EQ(image->height, 320);
    }
}

TEST_F(ShotCommand, RefusesBadOptionsWithAnErrorLine) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(app::ShotOptions&);
    };
    const Case cases[] = {
        {"size", [](app::ShotOptions& o) { o.size = "big"; }},
        {"times", [](app::ShotOptions& o) { o.at = {-1}; }},
        {"no times", [](app::ShotOptions& o) { o.at.clear(); }},
        {"fps", [](app::ShotOptions& o) { o.run.fps = 0; }},
        {"out", [](app::ShotOptions& o) { o.out.clear(); }},
        {"scene", [](app::ShotOptions& o) { o.run.scene = "no_such_scene"; }},
        {"scenario", [](app::ShotOptions& o) { o.run.inputFile = o.out / "missing.json"; }},
    };
    for (const Case& c : cases) {
        // Fresh options for each case, so exactly one thing is wrong at a time.
        app::ShotOptions options = Options();
        c.change(options);
        // Created before the run to catch its lines, and anew in each case so that an earlier
        // case's error cannot satisfy this one.
        engine::MemoryLogSink log;
        EXPECT_EQ(app::RunShot(options), 1) << c.what;
        int errors = 0;
        for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error;
        EXPECT_GE(errors, 1) << c.what;
    }
}

// The update popup is drawn over the start screen: its green update button in the middle of the
// lower half, the start screen dimmed around the panel.
TEST_F(ShotCommand, DrawsTheUpdatePopupAboveTheHud) {
    // Takes one shot of the start screen and returns the exit code with the decoded image, or null
    // if none was written. The two calls differ in the message file and in their folder, so a
    // difference between the images comes from the popup.
    auto shoot = [this](const std::string& name, bool withMessage) {
        app::ShotOptions options = Options();
        options.run.scene = "game";
        options.run.setInts = {"keyAcceptedGDPR=1"};
        options.run.date = "2026-01-01";
        // Separate data folders keep anything the first run saves from reaching the second.
        options.run.dataDir = folder / name;
        if (withMessage) {
            options.run.updateMessageFile = folder / "message.json";
            // The stream is a temporary that closes at the end of this statement, so the message
            // is fully on disk before RunShot reads it.
            std::ofstream(options.run.updateMessageFile)
                << R"({"messageId": 7, "targetVersion": "1.0.1", "textTitle": "T", "textMessage": "M"})";
        }
        options.out = folder / name;
        options.at = {1.5};
        options.size = "540x960";
        int code = app::RunShot(options);
        std::ifstream in(folder / name / "shot-01-1.50s.png", std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        return std::make_pair(code, bytes.empty() ? nullptr : engine::ReadSprite(bytes, name, name));
    };
    auto [code, plain] = shoot("plain", false);
    std::string whyNot;
    if (code != 0 && !engine::SdlWindow::Open({}, whyNot))
        GTEST_SKIP() << "no GL window here (" << whyNot << ")";
    auto [codeWith, popup] = shoot("popup", true);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(codeWith, 0);
    // Both images are dereferenced below, so a missing one must stop the test here.
    ASSERT_TRUE(plain && popup);
    auto pixel = [](const engine::Sprite& image, int x, int y) {
        // Four bytes per pixel, rows from the top: (270, 590) in an image 540 wide starts at byte
        // (590 * 540 + 270) * 4 = 1275480. The fourth byte, alpha, is left out.
        const std::uint8_t* p = &image.Pixels()[(std::size_t(y) * image.width + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    auto brightness = [](std::array<int, 3> c) { return c[0] + c[1] + c[2]; };
    // The update button, above its caption: canvas (540, 740) from the lower left of 1080x1920.
    auto button = pixel(*popup, 270, 590);
    // The shot is half the canvas size, so canvas (540, 740) is x 270 and y 960 - 370 = 590 from
    // the top. Green must lead red and blue by more than 40, which a grey or white pixel cannot
    // do.
    EXPECT_GT(button[1], button[0] + 40) << "green";
    EXPECT_GT(button[1], button[2] + 40) << "green";
    // The same pixel without the popup must fail that test, or the green could belong to the start
    // screen.
    auto before = pixel(*plain, 270, 590);
    EXPECT_FALSE(before[1] > before[0] + 40 && before[1] > before[2] + 40) << "no green there without it";
    // Outside the panel, on the level and sound pills row and below the panel: dimmed.
    for (auto [x, y] : {std::pair{270, 60}, std::pair{270, 800}})
        EXPECT_LT(brightness(pixel(*popup, x, y)), brightness(pixel(*plain, x, y))) << x << "," << y;
}

}  // namespace
