#pragma once

#include <string>

#include "channel/PerchInterface.h"

namespace channel {

/// Stubs for an iOS build: the interstitial and video flags and the exit dialog answer yes, the big
/// native ad no, the channel number is 0; a rewarded video only logs and never earns a reward.
class SDKInterfaceIOS : public PerchInterface {
public:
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
};

}  // namespace channel
