#pragma once

#include <string>

#include "channel/PerchInterface.h"

namespace engine {
class World;
}

namespace channel {

/// Fakes the channel for runs without a device: the ad operations raise the client events that
/// ADManager turns into placeholder panels, login and logout set the receiver's IsLogin directly, and
/// every operation writes a log line. No handler is ever called.
class SDKInterfaceDefault : public PerchInterface {
public:
    /// Made for one world, whose receiver the login state lives on; the world must outlive it.
    explicit SDKInterfaceDefault(engine::World& world) : world(world) {}

    void Login() override;
    void SwitchAccount() override;
    void Logout() override;
    void ShowBanner(const std::string& msg) override;
    void HideBanner() override;
    void ShowSplash() override;
    bool getIntersFlag() override;
    void ShowInters() override;
    bool getVideoFlag() override;
    void ShowReward() override;
    bool getBigNativeFlag() override;
    void showBigNative() override;
    void hideBigNative() override;
    void checkBigNative() override;
    bool isSupportExit() override;
    void Exit() override;
    void queryGameData(const std::string& Url) override;
    void setGameArchive(const std::string& gameArchiveVersion, const std::string& gameArchive) override;
    void getGameArchive(const std::string& gameArchiveVersion) override;
    void ClearGameArchive(const std::string& gameArchiveVersion) override;
    void Openforum() override;
    void OpenMoreGame() override;
    void UmCustomEvent(const std::string& Event) override;
    void UmCustomEvents(const std::string& key, const std::string& value) override;
    void UmRegisterEvent(const std::string& Event) override;
    void getBlockedWords(const std::string& words) override;
    int requestChannelValue() override;

private:
    engine::World& world;
};

}  // namespace channel
