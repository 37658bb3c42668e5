/*
 * Stands in for the channel SDK in tests: operations become named entries stamped with the world's
 * time, while queries answer at once with fixed values and leave no entry. A Scope puts the
 * channel in place through PerchInterface::Use and hands the previous one back when it ends. In
 * between, a test runs the code under test and reads the calls or takes their names.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "channel/PerchInterface.h"
#include "engine/core/World.h"

namespace screens_test {

/// A channel SDK that records the operations it is asked for, with the game clock's time, and has
/// every ad ready. Install it with Scope.
class RecordingChannel : public channel::PerchInterface {
public:
    struct Call {
        std::string name;
        double time;
    };

    explicit RecordingChannel(const engine::World& world) : world(world) {}

    std::vector<Call> calls;
    /// Names of the calls so far, which are then forgotten.
    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        for (const Call& c : calls) names.push_back(c.name);
        // The times go with the names, so a test that needs them must read calls first. The next
        // TakeNames() then reports only what came after this one.
        calls.clear();
        return names;
    }

    /// Puts a recording channel in place while it lives.
    class Scope {
    public:
        explicit Scope(const engine::World& world) {
            auto made = std::make_unique<RecordingChannel>(world);
            // The raw pointer is taken before the move, because ownership passes to
            // PerchInterface::Use and made is empty afterwards.
            channel = made.get();
            previous = channel::PerchInterface::Use(std::move(made));
        }
        // Nested scopes must end in reverse order, since each one puts back the channel it found.
        // The reference from Channel() must not be used after this.
        ~Scope() { channel::PerchInterface::Use(std::move(previous)); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        RecordingChannel& Channel() { return *channel; }

    private:
        RecordingChannel* channel;
        std::unique_ptr<channel::PerchInterface> previous;
    };

    void Login() override { Note("Login"); }
    void SwitchAccount() override { Note("SwitchAccount"); }
    void Logout() override { Note("Logout"); }
    // Arguments are dropped here and in the operations below; an entry holds only name and time.
    void ShowBanner(const std::string&) override { Note("ShowBanner"); }
    void HideBanner() override { Note("HideBanner"); }
    void ShowSplash() override { Note("ShowSplash"); }
    bool getIntersFlag() override { return true; }
    void ShowInters() override { Note("ShowInters"); }
    bool getVideoFlag() override { return true; }
    void ShowReward() override { Note("ShowReward"); }
    bool getBigNativeFlag() override { return true; }
    void showBigNative() override { Note("showBigNative"); }
    void hideBigNative() override { Note("hideBigNative"); }
    void checkBigNative() override { Note("checkBigNative"); }
    bool isSupportExit() override { return false; }
    void Exit() override { Note("Exit"); }
    void queryGameData(const std::string&) override { Note("queryGameData"); }
    void setGameArchive(const std::string&, const std::string&) override { Note("setGameArchive"); }
    void getGameArchive(const std::string&) override { Note("getGameArchive"); }
    void ClearGameArchive(const std::string&) override { Note("ClearGameArchive"); }
    void Openforum() override { Note("Openforum"); }
    void OpenMoreGame() override { Note("OpenMoreGame"); }
    void UmCustomEvent(const std::string&) override { Note("UmCustomEvent"); }
    void UmCustomEvents(const std::string&, const std::string&) override { Note("UmCustomEvents"); }
    void UmRegisterEvent(const std::string&) override { Note("UmRegisterEvent"); }
    void getBlockedWords(const std::string&) override { Note("getBlockedWords"); }
    int requestChannelValue() override { return 0; }

private:
    void Note(std::string name) { calls.push_back({std::move(name), world.GetTime().time}); }

    // Held by reference and read on every recorded call, so the world must outlive the channel and
    // thus its Scope.
    const engine::World& world;
};

}  // namespace screens_test
