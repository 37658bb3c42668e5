#pragma once

#include <functional>
#include <memory>
#include <string>

namespace channel {

/// The channel SDK as the game sees it: ten result-handler slots that the native side's replies fire
/// (through PerchCallback) and the operations the facade forwards to. Main thread only.
class PerchInterface {
public:
    using InitSDKSuccessful = std::function<void()>;
    using InitSDKFail = std::function<void()>;
    using LoginSuccess = std::function<void()>;
    using LoginFailResult = std::function<void()>;
    using LogOutResult = std::function<void()>;
    using SwitchAccountResult = std::function<void()>;
    using RewardVideo = std::function<void(const std::string& code)>;
    using ResourceResult = std::function<void(const std::string& msg)>;
    using GameArchiveResult = std::function<void(const std::string& msg)>;
    using BlockedWordsResult = std::function<void(bool reqSuccess, bool isContain)>;

    /// Each slot holds the last handler assigned to it (or nothing); nothing clears them.
    InitSDKSuccessful OnInitSDKSuccessful;
    InitSDKFail OnInitSDKFail;
    LoginSuccess OnLoginSuccess;
    LoginFailResult OnLoginFail;
    LogOutResult OnLoginOut;
    SwitchAccountResult OnSwitchAccount;
    /// Receives the rewarded-video result code; only "1" earns the reward.
    RewardVideo OnRewardVideo;
    ResourceResult OnResourceResult;
    GameArchiveResult OnGameArchiveResult;
    BlockedWordsResult OnBlockedWordsResult;

    virtual ~PerchInterface() = default;

    /// The current implementation. Made on first access as an SDKInterfaceAndroid over the installed
    /// platform bridge (engine::AndroidBridge), unless one was put in place with Use.
    static PerchInterface& Instance();
    /// Puts `implementation` in place of the current one and returns the old one: the app chooses the
    /// implementation at start-up, tests install a fresh one each. Handlers of the old one go with it.
    static std::unique_ptr<PerchInterface> Use(std::unique_ptr<PerchInterface> implementation);

    virtual void Login() = 0;
    virtual void SwitchAccount() = 0;
    virtual void Logout() = 0;
    virtual void ShowBanner(const std::string& msg) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowSplash() = 0;
    /// An interstitial can be shown now.
    virtual bool getIntersFlag() = 0;
    virtual void ShowInters() = 0;
    /// A rewarded video can be shown now.
    virtual bool getVideoFlag() = 0;
    virtual void ShowReward() = 0;
    /// A big native (full-panel) ad can be shown now.
    virtual bool getBigNativeFlag() = 0;
    virtual void showBigNative() = 0;
    virtual void hideBigNative() = 0;
    /// Reports a tap on the big native ad.
    virtual void checkBigNative() = 0;
    /// The channel offers its own exit dialog.
    virtual bool isSupportExit() = 0;
    virtual void Exit() = 0;
    virtual void queryGameData(const std::string& Url) = 0;
    virtual void setGameArchive(const std::string& gameArchiveVersion, const std::string& gameArchive) = 0;
    virtual void getGameArchive(const std::string& gameArchiveVersion) = 0;
    virtual void ClearGameArchive(const std::string& gameArchiveVersion) = 0;
    virtual void Openforum() = 0;
    virtual void OpenMoreGame() = 0;
    virtual void UmCustomEvent(const std::string& Event) = 0;
    virtual void UmCustomEvents(const std::string& key, const std::string& value) = 0;
    virtual void UmRegisterEvent(const std::string& Event) = 0;
    virtual void getBlockedWords(const std::string& words) = 0;
    /// The channel number.
    virtual int requestChannelValue() = 0;

private:
    static inline std::unique_ptr<PerchInterface> _instance;
};

}  // namespace channel
