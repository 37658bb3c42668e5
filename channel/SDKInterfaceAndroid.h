#pragma once

#include <string>
#include <string_view>

#include "channel/PerchInterface.h"
#include "engine/platform/AndroidBridge.h"

namespace channel {

/// The channel SDK of the host Android app (or the desktop host standing in for it): numbered text
/// messages to the activity's "ReciveMessageFromOrvel", yes/no answers by direct calls. A call the
/// bridge fails is logged as an error and falls back: nothing sent, false, or 0.
class SDKInterfaceAndroid : public PerchInterface {
public:
    /// Takes the activity from the player class's "currentActivity" through the installed bridge.
    /// Calls go through the bridge installed at the moment of the call.
    SDKInterfaceAndroid();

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
    void SendMessageToAndroid(int Type, const std::string& msg);
    bool SDKCallBool(std::string_view method);

    /// The Android activity; empty when it could not be read.
    engine::PlatformObjectRef jo;
};

}  // namespace channel
