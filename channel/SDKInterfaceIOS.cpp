/*
 * Answers the channel interface with constants and mostly empty bodies, so game code can call the
 * same operations without checking the platform. It keeps no state and raises no events; Login
 * leaves the receiver's IsLogin as it was.
 */
#include "channel/SDKInterfaceIOS.h"

#include "engine/core/Log.h"

namespace channel {

void SDKInterfaceIOS::Login() {}
void SDKInterfaceIOS::SwitchAccount() {}
void SDKInterfaceIOS::Logout() {}
void SDKInterfaceIOS::ShowBanner(const std::string&) {}
void SDKInterfaceIOS::HideBanner() {}
void SDKInterfaceIOS::ShowSplash() {}
bool SDKInterfaceIOS::getIntersFlag() {
    // SDKManager::ShowInters passes its check and reaches the empty ShowInters.
    return true;
}
void SDKInterfaceIOS::ShowInters() {}
bool SDKInterfaceIOS::getVideoFlag() {
    // With this yes, SDKManager::ShowReward dispatches ReturnGame before the request that only
    // logs.
    return true;
}
void SDKInterfaceIOS::ShowReward() {
    engine::Log::Info("IOS激励视频调用");
}
bool SDKInterfaceIOS::getBigNativeFlag() {
    // The no stops SDKManager::ShowBigNative before it calls showBigNative.
    return false;
}
void SDKInterfaceIOS::showBigNative() {}
void SDKInterfaceIOS::hideBigNative() {}
void SDKInterfaceIOS::checkBigNative() {}
bool SDKInterfaceIOS::isSupportExit() {
    return true;
}
void SDKInterfaceIOS::Exit() {}
void SDKInterfaceIOS::queryGameData(const std::string&) {}
void SDKInterfaceIOS::setGameArchive(const std::string&, const std::string&) {}
void SDKInterfaceIOS::getGameArchive(const std::string&) {}
void SDKInterfaceIOS::ClearGameArchive(const std::string&) {}
void SDKInterfaceIOS::Openforum() {}
void SDKInterfaceIOS::OpenMoreGame() {}
void SDKInterfaceIOS::UmCustomEvent(const std::string&) {}
void SDKInterfaceIOS::UmCustomEvents(const std::string&, const std::string&) {}
void SDKInterfaceIOS::UmRegisterEvent(const std::string&) {}
void SDKInterfaceIOS::getBlockedWords(const std::string&) {}
int SDKInterfaceIOS::requestChannelValue() {
    return 0;
}

}  // namespace channel
