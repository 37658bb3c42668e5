/*
 * Passes the game's requests to the current PerchInterface and adds a few checks on the way. A
 * login is skipped when the receiver already says logged in, and interstitials, rewarded videos
 * and big native ads are requested only after their flag says yes. Instance keeps one static
 * reference and builds the manager when that reference does not fit the world asked for. As a
 * component, the manager is registered for ReturnGame from Start to OnDestroy and polls the exit
 * keys in Update.
 */
#include "channel/SDKManager.h"

#include "channel/EventManager.h"
#include "channel/PerchCallback.h"
#include "channel/PerchInterface.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/AndroidBridge.h"

namespace channel {

SDKManager& SDKManager::Instance(engine::World& world) {
    // Covers both an empty reference and a manager that belongs to another world. There is one
    // reference for all worlds, so it follows the last world asked for.
    if (!_instance || &_instance->GetWorld() != &world) {
        engine::Object& object = world.CreateObject("SDKManager");
        _instance = &object.AddComponent<SDKManager>();
        // The receiver exists before the first request goes out.
        PerchCallback::InitCallback(world);
        world.DontDestroyOnLoad(object);
    }
    return *_instance;
}

void SDKManager::Login() {
    // The answer comes from the receiver's flag; the channel itself is not asked.
    if (PerchCallback::InitCallback(GetWorld()).IsLogin) {
        engine::Log::Info("玩家已经登录");
        return;
    }
    PerchInterface::Instance().Login();
}

void SDKManager::Logout() {
    PerchInterface::Instance().Logout();
}
void SDKManager::switchAccount() {
    PerchInterface::Instance().SwitchAccount();
}
void SDKManager::ShowSplash() {
    PerchInterface::Instance().ShowSplash();
}
void SDKManager::ShowBanner(const std::string& msg) {
    PerchInterface::Instance().ShowBanner(msg);
}
void SDKManager::HidenBanner() {
    PerchInterface::Instance().HideBanner();
}
bool SDKManager::IsInterFlag() {
    return PerchInterface::Instance().getIntersFlag();
}

void SDKManager::ShowInters() {
    // Without an ad ready the call ends silently, with no log line and no event.
    if (IsInterFlag()) PerchInterface::Instance().ShowInters();
}

bool SDKManager::IsVideoFlag() {
    return PerchInterface::Instance().getVideoFlag();
}

void SDKManager::ShowReward() {
    // Tested first so that ReturnGame is not dispatched for a video that will not be requested. In
    // that case the reward handler is not called from here either.
    if (!PerchInterface::Instance().getVideoFlag()) return;
    EventManager::Instance().DispatchClientEvent(ClientEventType::ReturnGame);
    PerchInterface::Instance().ShowReward();
}

void SDKManager::ShowBigNative() {
    if (PerchInterface::Instance().getBigNativeFlag()) PerchInterface::Instance().showBigNative();
}

void SDKManager::HideBigNative() {
    PerchInterface::Instance().hideBigNative();
}
void SDKManager::QueryGameDate(const std::string& url) {
    PerchInterface::Instance().queryGameData(url);
}

void SDKManager::setGameArchive(const std::string& GameArchiveVersion, const std::string& gameArchive) {
    PerchInterface::Instance().setGameArchive(GameArchiveVersion, gameArchive);
}

void SDKManager::getGameArchive(const std::string& GameArchiveVersion) {
    PerchInterface::Instance().getGameArchive(GameArchiveVersion);
}

void SDKManager::ClearGameArchive(const std::string& GameArchiveVersion) {
    PerchInterface::Instance().ClearGameArchive(GameArchiveVersion);
}

void SDKManager::UmCustomEvent(const std::string& Event) {
    PerchInterface::Instance().UmCustomEvent(Event);
}

void SDKManager::UmCustomEvents(const std::string& key, const std::string& value) {
    PerchInterface::Instance().UmCustomEvents(key, value);
}

void SDKManager::getBlockedWords(const std::string& str) {
    // Only a text of length zero is replaced; one made of spaces is passed on as it is.
    PerchInterface::Instance().getBlockedWords(str.empty() ? "default" : str);
}

int SDKManager::requestChannelValue() {
    return PerchInterface::Instance().requestChannelValue();
}
void SDKManager::Exit() {
    PerchInterface::Instance().Exit();
}

// The manager receives ReturnGame, including the one its own ShowReward dispatches, and does
// nothing with it.
void SDKManager::OnClientEventHandler(ClientEventType, const ClientEventParams&) {}

void SDKManager::Start() {
    EventManager::Instance().RegisterClientEventListener(ClientEventType::ReturnGame, *this);
}

void SDKManager::Update() {
    // Without an installed bridge the keys are left alone and do not reach Exit.
    if (!engine::AndroidBridge::Current()) return;
    const engine::Input& input = GetWorld().Input();
    if (input.KeyDown(engine::KeyCode::Escape)) Exit();
    if (input.KeyDown(engine::KeyCode::Home)) Exit();
}

void SDKManager::OnDestroy() {
    // Takes back the registration made in Start, so the type and the listener must stay the same
    // in both places.
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::ReturnGame, *this);
}

}  // namespace channel
