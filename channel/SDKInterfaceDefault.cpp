/*
 * Stands in for the channel by logging and, for some of the ad operations, dispatching a client
 * event through the shared EventManager. Login and Logout write IsLogin on the world's receiver,
 * the same flag SDKManager::Login reads before it asks. The ad flags answer yes, so the show paths
 * that depend on them run, while requests for data produce a log line and no reply.
 */
#include "channel/SDKInterfaceDefault.h"

#include "channel/EventManager.h"
#include "channel/PerchCallback.h"
#include "engine/core/Log.h"

namespace channel {

namespace {

// The event carries only its type; the text given to ShowBanner reaches the log but not the
// listeners.
void Raise(ClientEventType type) {
    EventManager::Instance().DispatchClientEvent(type);
}

}  // namespace

void SDKInterfaceDefault::Login() {
    engine::Log::Info("登录/Login");
    // Takes effect at once, with no reply to wait for, so a following SDKManager::Login finds the
    // player logged in and returns early.
    PerchCallback::InitCallback(world).IsLogin = true;
}

void SDKInterfaceDefault::SwitchAccount() {
    // IsLogin keeps its value: switching does not count as a logout here.
    engine::Log::Info("切换账号/SwitchAccount");
}

void SDKInterfaceDefault::Logout() {
    engine::Log::Info("登出/Logout");
    PerchCallback::InitCallback(world).IsLogin = false;
}

void SDKInterfaceDefault::ShowSplash() {
    engine::Log::Info("显示闪屏/ShowSplash");
}

void SDKInterfaceDefault::ShowBanner(const std::string& msg) {
    engine::Log::Info("显示横幅/ShowBanner:" + msg);
    Raise(ClientEventType::ShowBanner);
}

void SDKInterfaceDefault::HideBanner() {
    engine::Log::Info("关闭横幅/HideBanner");
    Raise(ClientEventType::HideBanner);
}

bool SDKInterfaceDefault::getIntersFlag() {
    // The constant yes lets SDKManager::ShowInters go on to the show call.
    return true;
}

void SDKInterfaceDefault::ShowInters() {
    engine::Log::Info("播放插屏广告/Play InterstitialAd  ads");
    Raise(ClientEventType::ShowInter);
}

bool SDKInterfaceDefault::getVideoFlag() {
    // SDKManager::ShowReward tests this before it dispatches ReturnGame.
    return true;
}

void SDKInterfaceDefault::ShowReward() {
    engine::Log::Info("播放激励视频广告/Play RewardVideo ads");
    Raise(ClientEventType::ShowVideo);
}

bool SDKInterfaceDefault::getBigNativeFlag() {
    return true;
}

void SDKInterfaceDefault::showBigNative() {
    engine::Log::Info("播放大图广告/showBigNative");
    Raise(ClientEventType::ShowBigNative);
}

void SDKInterfaceDefault::checkBigNative() {
    engine::Log::Info("点击大图广告/checkBigNative");
}
void SDKInterfaceDefault::hideBigNative() {
    // Unlike HideBanner, this raises no event.
    engine::Log::Info("关闭大图广告/hideBigNative");
}
bool SDKInterfaceDefault::isSupportExit() {
    return true;
}
void SDKInterfaceDefault::Exit() {
    engine::Log::Info("退出/Exit");
}

void SDKInterfaceDefault::queryGameData(const std::string& Url) {
    engine::Log::Info("查询游戏数据/queryGameData：" + Url);
}

void SDKInterfaceDefault::setGameArchive(const std::string&, const std::string&) {
    // Neither argument is stored, so getGameArchive has nothing to hand back.
    engine::Log::Info("游戏存档/Game save");
}

void SDKInterfaceDefault::getGameArchive(const std::string&) {
    engine::Log::Info("游戏读档/Game loading");
}
void SDKInterfaceDefault::ClearGameArchive(const std::string&) {
    engine::Log::Info("清理存档/Clear Game Archive");
}
void SDKInterfaceDefault::Openforum() {
    engine::Log::Info("打开论坛/Openforum");
}
void SDKInterfaceDefault::OpenMoreGame() {
    engine::Log::Info("打开更多游戏/OpenMoreGame");
}
void SDKInterfaceDefault::UmCustomEvent(const std::string&) {
    engine::Log::Info("打点调用/UmCustomEvent");
}

void SDKInterfaceDefault::UmCustomEvents(const std::string&, const std::string&) {
    engine::Log::Info("多参数自定义打点/UmCustomEvents");
}

void SDKInterfaceDefault::UmRegisterEvent(const std::string&) {
    engine::Log::Info("注册打点/RegisterEven");
}
void SDKInterfaceDefault::getBlockedWords(const std::string&) {
    engine::Log::Info("敏感词检测/get Blocked Words");
}

int SDKInterfaceDefault::requestChannelValue() {
    engine::Log::Info("渠道号/request Channel Value");
    return 0;
}

}  // namespace channel
