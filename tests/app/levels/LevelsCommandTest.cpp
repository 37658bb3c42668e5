/*
 * Runs the level rebuild in-process on a temporary copy of packaged files, so the originals stay
 * untouched. Files are compared as whole text before and after, which makes a change of formatting
 * count as much as a change of value.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/LevelsCommand.h"
#include "engine/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;

/// A copy of two packaged level files with the parts and materials they name.
class LevelsRebuild : public testing::Test {
protected:
    LevelsRebuild() {
        // STACKRISE_ASSETS must be set, since a path cannot be built from a null pointer.
        fs::path packaged = std::getenv("STACKRISE_ASSETS");
        // Levels has to exist before Levels/Parts can be copied into it.
        fs::create_directories(folder / "Levels");
        for (const char* part : {"Levels/Parts", "Materials"}) fs::copy(packaged / part, folder / part);
        for (const char* file : {"Levels/Level_31.json", "Levels/Level_36.json"})
            fs::copy_file(packaged / file, folder / file);
    }
    std::string Read(const char* file) { return store_test::ReadBytes(folder / file); }

    store_test::TempFolder folder;
};

TEST_F(LevelsRebuild, ThePackagedFilesHoldTheValuesTheRebuildComputes) {
    std::string before31 = Read("Levels/Level_31.json"), before36 = Read("Levels/Level_36.json");
    EXPECT_EQ(app::RunLevelsRebuild(folder.Path(), {"31"}), 0);
    EXPECT_EQ(Read("Levels/Level_31.json"), before31);
    // No names: every level file of the folder.
    EXPECT_EQ(app::RunLevelsRebuild(folder.Path(), {}), 0);
    EXPECT_EQ(Read("Levels/Level_31.json"), before31);
    EXPECT_EQ(Read("Levels/Level_36.json"), before36);
}

TEST_F(LevelsRebuild, AStaleFileGetsItsValuesBackAndABadNameFailsAndTouchesNothing) {
    std::string packaged = Read("Levels/Level_31.json");
    std::string stale = packaged;
    std::size_t duration = stale.find("\"duration\": ");
    ASSERT_NE(duration, std::string::npos);
    // The 12 characters replaced are the key, colon and space, so the new 1 lands before the old
    // number: 34.5 would become 134.5.
    stale.replace(duration, 12, "\"duration\": 1");
    store_test::WriteBytes(folder / "Levels/Level_31.json", stale);

    // The bad names make the call return 1, yet the good name beside them is still rebuilt.
    EXPECT_EQ(app::RunLevelsRebuild(folder.Path(), {"31", "99", "../31"}), 1);
    EXPECT_EQ(Read("Levels/Level_31.json"), packaged);
    EXPECT_FALSE(fs::exists(folder / "Levels/Level_99.json"));
}

TEST(LevelsRebuildEmpty, AFolderWithoutLevelFilesFails) {
    store_test::TempFolder empty;
    EXPECT_EQ(app::RunLevelsRebuild(empty.Path(), {}), 1);
}

}  // namespace
