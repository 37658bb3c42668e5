/*
 * Runs the shot command in-process through RunShot and checks its exit code, the images it writes
 * and the errors it logs. Each test gets its own temporary folder, which holds both the output and
 * the run's data and is deleted with the fixture. Options gives a valid starting point that each
 * test then changes.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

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
        // mkdtemp writes the final name over the X characters, so the pattern has to be a string
        // that can be modified.
        std::string pattern = (std::filesystem::temp_directory_path() / "stackrise-shot-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~ShotCommand() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Gives null when the image is missing or empty, since a stream that failed to open yields no
    // bytes.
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
    // Out of order and with a repeat on purpose: the files are numbered by ascending time, and
    // that number keeps the two images at 0.50s from sharing a name.
    options.at = {0.5, 0.2, 0.5};
    options.size = "180x320";
    int code = app::RunShot(options);
    std::string whyNot;
    // A window is tried only after a failed run, to tell a machine without GL from a real failure,
    // which goes on to the assertion below.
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
    // Every case starts from fresh valid options and spoils one of them, so the refusal can be put
    // down to that change.
    for (const Case& c : cases) {
        app::ShotOptions options = Options();
        c.change(options);
        engine::MemoryLogSink log;
        EXPECT_EQ(app::RunShot(options), 1) << c.what;
        int errors = 0;
        for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error;
        EXPECT_GE(errors, 1) << c.what;
    }
}

}  // namespace
