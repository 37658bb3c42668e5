/*
 * Checks how the app's asset installer keeps an unpacked folder in step with the packed assets.
 * Each test edits the packed folder on disk, runs the Java installer through JNI with a version,
 * and then reads the unpacked folder back. The two folders sit side by side in one temporary
 * folder made per test, so state carries over between installs within a test but not between
 * tests.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/TemporaryFolder.h"
#include "engine/platform/jni/JavaString.h"
#include "jni/JavaVmEnvironment.h"

namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, because opening an output stream does not, and replaces the
// whole content of a file that already exists.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// fails when the file is absent.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AssetInstallerTest : public testing::Test {
protected:
    // One file lies at the top and one in a subfolder, so an install has to handle nested paths as
    // well.
    void SetUp() override {
        std::string problem;
        folder = app::TemporaryFolder::Make("stackrise-assets-", problem);
        ASSERT_TRUE(folder) << problem;
        Write(Packed() / "ProjectSettings.json", "{}");
        Write(Packed() / "Levels/Level_1.json", "level one");
    }

    fs::path Packed() const { return folder->Path() / "packed"; }
    fs::path Unpacked() const { return folder->Path() / "assets"; }

    /// Unpacks through the app's installer; empty when it succeeded, else its error.
    std::string Install(const std::string& version, const std::string& failing = "") {
        JNIEnv& env = testing_support::TestJniEnv();
        jclass type = env.FindClass("com/stackrise/fixture/FolderAssets");
        jmethodID id = env.GetStaticMethodID(
            type, "install",
            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
        // The order must match the Java signature: packed folder, target folder, version, then the
        // asset that is to fail, where an empty string is passed for none.
        jstring args[] = {engine::ToJava(env, Packed().string()), engine::ToJava(env, Unpacked().string()),
                          engine::ToJava(env, version), engine::ToJava(env, failing)};
        auto error =
            static_cast<jstring>(env.CallStaticObjectMethod(type, id, args[0], args[1], args[2], args[3]));
        EXPECT_FALSE(env.ExceptionCheck());
        std::string text = error ? engine::ToUtf8(env, error) : std::string();
        if (!error && env.ExceptionCheck()) text = "exception";
        env.ExceptionClear();
        for (jstring arg : args) env.DeleteLocalRef(arg);
        env.DeleteLocalRef(error);
        env.DeleteLocalRef(type);
        return text;
    }

    std::unique_ptr<app::TemporaryFolder> folder;
};

TEST_F(AssetInstallerTest, TheAssetsAreUnpackedOncePerVersion) {
    ASSERT_EQ(Install("1"), "");
    EXPECT_EQ(Read(Unpacked() / "Levels/Level_1.json"), "level one");
    EXPECT_EQ(Read(Unpacked() / "ProjectSettings.json"), "{}");

    // The same version uses the folder as it stands.
    Write(Packed() / "Levels/Level_1.json", "level one, second edition");
    // The packed text has changed but the version has not, so still reading the first text shows
    // that nothing was copied again.
    ASSERT_EQ(Install("1"), "");
    EXPECT_EQ(Read(Unpacked() / "Levels/Level_1.json"), "level one");

    // A new version replaces the folder whole: files it no longer has are gone.
    fs::remove(Packed() / "ProjectSettings.json");
    ASSERT_EQ(Install("2"), "");
    EXPECT_EQ(Read(Unpacked() / "Levels/Level_1.json"), "level one, second edition");
    EXPECT_FALSE(fs::exists(Unpacked() / "ProjectSettings.json"));
}

TEST_F(AssetInstallerTest, AnUnpackingCutShortKeepsTheOldAssetsAndIsDoneAgainNextTime) {
    ASSERT_EQ(Install("1"), "");
    Write(Packed() / "Levels/Level_1.json", "level one, second edition");
    EXPECT_NE(Install("2", "Levels/Level_1.json"), "");
    EXPECT_EQ(Read(Unpacked() / "Levels/Level_1.json"), "level one");
    EXPECT_EQ(Read(Unpacked() / "ProjectSettings.json"), "{}");

    // Asking for version 2 again must copy. Had the failed attempt been recorded as version 2, the
    // installer would take the folder as current and the first text would remain.
    ASSERT_EQ(Install("2"), "");
    EXPECT_EQ(Read(Unpacked() / "Levels/Level_1.json"), "level one, second edition");
}

}  // namespace
