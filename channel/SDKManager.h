#pragma once

#include <string>

#include "channel/IClientEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace channel {

/// The game's facade over the channel SDK, on the persistent object "SDKManager". Every operation
/// acts on PerchInterface::Instance() at the moment of the call. Main thread only.
///
/// A rewarded video: assign the handler to PerchInterface::Instance().OnRewardVideo, then call
/// SDKManager::Instance(world).ShowReward(); the handler later receives the result code on the main
/// thread ("1": reward earned), or never if the native side does not answer.
class SDKManager : public engine::Component, public IClientEventListener {
public:
    /// The live manager of `world`; the first access creates the "SDKManager" object (surviving scene
    /// loads) and the "MarReceive" receiver.
    static SDKManager& Instance(engine::World& world);

    /// Sends the login request unless the player is logged in already.
    void Login();
    void Logout();
    void switchAccount();
    void ShowSplash();
    /// The game always passes "0".
    void ShowBanner(const std::string& msg);
    void HidenBanner();
    bool IsInterFlag();
    /// Shows an interstitial when the channel has one ready.
    void ShowInters();
    bool IsVideoFlag();
    /// When a video is ready: dispatches ReturnGame, then asks for the video.
    void ShowReward();
    /// Shows the big native ad when the channel has one ready.
    void ShowBigNative();
    void HideBigNative();
    void QueryGameDate(const std::string& url);
    void setGameArchive(const std::string& GameArchiveVersion, const std::string& gameArchive);
    void getGameArchive(const std::string& GameArchiveVersion);
    void ClearGameArchive(const std::string& GameArchiveVersion);
    void UmCustomEvent(const std::string& Event);
    void UmCustomEvents(const std::string& key, const std::string& value);
    /// An empty text is sent as "default".
    void getBlockedWords(const std::string& str);
    int requestChannelValue();
    void Exit();

    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;

    void Start() override;
    /// The back (Escape) and Home keys ask for the exit, on Android (a platform bridge is installed).
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<SDKManager> _instance;
};

}  // namespace channel
