#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "StackriseProcess.h"

using app_test::Stackrise;
using store_test::TempFolder;

namespace {

// Libraries of the window, GL, sound, video and fonts that a headless run has no use for; loading
// them took more than half of the start of every run.
bool IsDesktopLibrary(const std::string& file) {
    static const std::vector<std::string> prefixes = {
        "libSDL2",   "libX",       "libxcb",   "libxkb",      "libGL",       "libEGL",       "libgbm",
        "libdrm",    "libwayland", "libdecor", "libvulkan",   "libav",       "libsw",        "libpostproc",
        "libasound", "libpulse",   "libjack",  "libfreetype", "libharfbuzz", "libfontconfig"};
    for (const std::string& prefix : prefixes)
        if (file.rfind(prefix, 0) == 0) return true;
    return false;
}

std::set<std::string> DesktopLibrariesOf(const std::set<std::string>& loaded) {
    std::set<std::string> desktop;
    for (const std::string& file : loaded)
        if (IsDesktopLibrary(file)) desktop.insert(file);
    return desktop;
}

// The file names of the shared libraries the dynamic loader initialised in the runs that wrote their
// LD_DEBUG=libs logs under `prefix` (one file per process).
std::set<std::string> LoadedLibraries(const std::filesystem::path& folder, const std::string& prefix) {
    std::set<std::string> loaded;
    static const std::regex init("calling init: (.*)");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        std::ifstream log(entry.path());
        std::smatch match;
        for (std::string line; std::getline(log, line);)
            if (std::regex_search(line, match, init))
                loaded.insert(std::filesystem::path(match[1].str()).filename().string());
    }
    return loaded;
}

// The headless commands start without a single library of the desktop backend.
TEST(HeadlessEdition, SimAndTheLevelToolsLoadNoDesktopLibrary) {
    struct Case {
        std::string name;
        std::vector<std::string> args;
    };
    TempFolder folder;
    const std::string data = (folder / "data").string();
    const std::vector<Case> cases = {
        {"sim-frame", {"sim", "--frames", "1", "--data-dir", data}},
        {"sim-bot", {"sim", "--bot", "--frames", "600", "--data-dir", data}},
        {"levels-check", {"levels", "check", "1"}},
        {"help", {"--help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string prefix = "ld-" + c.name;
        app_test::ScopedEnvironment debug("LD_DEBUG", "libs");
        app_test::ScopedEnvironment output("LD_DEBUG_OUTPUT", (folder / prefix).string());
        auto run = Stackrise(folder, c.args);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::set<std::string> loaded = LoadedLibraries(folder.Path(), prefix);
        // The log is read: the C library is always among them.
        EXPECT_TRUE(loaded.count("libc.so.6")) << loaded.size() << " libraries";
        EXPECT_EQ(DesktopLibrariesOf(loaded), std::set<std::string>{});
    }
}

// The test programs that run sessions in their own process (as this one does) map none of them either.
TEST(HeadlessEdition, TheHeadlessAppLibraryMapsNoDesktopLibrary) {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> mapped;
    for (std::string line; std::getline(maps, line);)
        if (auto slash = line.find('/'); slash != std::string::npos)
            mapped.insert(std::filesystem::path(line.substr(slash)).filename().string());
    EXPECT_TRUE(mapped.count("libc.so.6")) << mapped.size() << " files";
    EXPECT_EQ(DesktopLibrariesOf(mapped), std::set<std::string>{});
}

// The name test is exact: it knows the desktop libraries and passes the headless ones.
TEST(HeadlessEdition, DesktopLibraryNames) {
    for (const char* name : {"libSDL2-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libX11.so.6", "libxcb.so.1",
                             "libGLX.so.0", "libEGL_mesa.so.0", "libavcodec.so.59", "libswscale.so.6",
                             "libasound.so.2", "libpulse.so.0", "libfreetype.so.6"})
        EXPECT_TRUE(IsDesktopLibrary(name)) << name;
    for (const char* name : {"libc.so.6", "libstdc++.so.6", "libsqlite3.so.0", "libBulletCollision.so.3.24",
                             "libfmt.so.9", "libspdlog.so.1.10", "libm.so.6", "libgcc_s.so.1"})
        EXPECT_FALSE(IsDesktopLibrary(name)) << name;
}

// A headless binary without its desktop edition beside it still runs sim; the commands that need the
// desktop say so in one line and fail.
TEST(HeadlessEdition, WithoutTheDesktopEditionTheDesktopCommandsSaySoInOneLine) {
    TempFolder folder;
    const std::filesystem::path alone = folder / "alone";
    std::filesystem::create_directories(alone);
    std::filesystem::copy_file(STACKRISE_BINARY, alone / "stackrise");
    const std::string data = (folder / "data").string();
    auto run = [&](const std::vector<std::string>& args) {
        return app_test::RunProgram(folder, (alone / "stackrise").string(), args);
    };
    struct Case {
        std::string command;
        std::vector<std::string> args;
    };
    const std::string png = (folder / "map.png").string();
    for (const Case& c : std::vector<Case>{{"play", {"play", "--data-dir", data}},
                                           {"play", {}},
                                           {"shot", {"shot", "--out", (folder / "shots").string()}},
                                           {"levels draw", {"levels", "draw", "1", "--out", png}},
                                           {"levels report", {"levels", "report", "--out", png}}}) {
        auto result = run(c.args);
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_EQ(result.output, "E " + c.command + ": needs the desktop edition " +
                                     (alone / "stackrise-desktop").string() +
                                     ", which is missing; `stackrise sim` runs the game headless\n");
    }
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_FALSE(std::filesystem::exists(png));
    auto sim = run({"sim", "--frames", "1", "--data-dir", data});
    EXPECT_EQ(sim.exitCode, 0) << sim.output;
    EXPECT_NE(sim.output.find("state hash"), std::string::npos) << sim.output;
}

}  // namespace
