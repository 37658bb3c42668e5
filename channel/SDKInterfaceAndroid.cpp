/*
 * Turns channel operations into calls on the Android activity through the installed bridge.
 * Commands funnel into SendMessageToAndroid, which passes a message number and one text; yes/no
 * questions go through SDKCallBool and return their answer at once. Both run inside Guarded, as
 * does the channel number, so a std::exception becomes a log line and a fallback value. The
 * activity is read once, in the constructor, while the bridge is looked up again for each call.
 */
#include "channel/SDKInterfaceAndroid.h"

#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "channel/SendAndroid.h"
#include "engine/core/Log.h"

namespace channel {

namespace {

// The activity and the bridge installed now; BridgeError when either is missing.
std::pair<engine::AndroidBridge&, engine::PlatformObject&> Target(const engine::PlatformObjectRef& jo) {
    engine::AndroidBridge* bridge = engine::AndroidBridge::Current();
    if (!bridge) throw engine::BridgeError("no Android bridge installed");
    if (!jo) throw engine::BridgeError("no activity");
    // The pair holds references, so it must not outlive the bridge or the object behind jo;
    // callers use it within a single call.
    return {*bridge, *jo};
}

// Runs one bridge call; an error raised across the bridge is logged and gives `fallback`.
template <class Fn, class R = std::invoke_result_t<Fn>>
R Guarded(std::string_view what, R fallback, Fn&& fn) {
    try {
        // R is deduced from the fallback argument, not from fn: `false` makes it bool and `0` int,
        // and fn's result is converted to that type.
        return fn();
    } catch (const std::exception& e) {
        engine::Log::Error("SDKCall {}: {}", what, e.what());
        return fallback;
    }
}

}  // namespace

SDKInterfaceAndroid::SDKInterfaceAndroid() {
    // A failure here does not stop construction: jo stays empty, and each later call then throws
    // in Target, is logged and falls back. The activity is not read a second time.
    try {
        engine::AndroidBridge* bridge = engine::AndroidBridge::Current();
        if (!bridge) throw engine::BridgeError("no Android bridge installed");
        jo = bridge->GetStaticObject(engine::AndroidBridge::playerClass, "currentActivity");
        if (!jo) throw engine::BridgeError("currentActivity is null");
    } catch (const std::exception& e) {
        engine::Log::Error("SDKInterfaceAndroid: cannot read currentActivity: {}", e.what());
    }
}

void SDKInterfaceAndroid::SendMessageToAndroid(int Type, const std::string& msg) {
    // The lambda returns true only because Guarded needs a value; the result is dropped, so a
    // caller cannot tell a sent message from a failed one. The name is a temporary string that
    // lives until this statement ends, long enough for the log. Type 7 would be logged as
    // "ReciveMessageFromOrvel(7)".
    Guarded("ReciveMessageFromOrvel(" + std::to_string(Type) + ")", true, [&] {
        auto [bridge, activity] = Target(jo);
        bridge.Call(activity, "ReciveMessageFromOrvel", Type, msg);
        return true;
    });
}

bool SDKInterfaceAndroid::SDKCallBool(std::string_view method) {
    // False means either a no from the activity or a failed call; only the error line in the log
    // tells them apart.
    return Guarded(method, false, [&] {
        auto [bridge, activity] = Target(jo);
        return bridge.CallBool(activity, method);
    });
}

int SDKInterfaceAndroid::requestChannelValue() {
    // A failed call gives 0, which looks the same as an activity that answers 0.
    return Guarded("requestChannelValue", 0, [&] {
        auto [bridge, activity] = Target(jo);
        return bridge.CallInt(activity, "requestChannelValue");
    });
}

void SDKInterfaceAndroid::Login() {
    SendMessageToAndroid(SendAndroid::Login, "");
}
void SDKInterfaceAndroid::SwitchAccount() {
    SendMessageToAndroid(SendAndroid::switchAccount, "");
}
void SDKInterfaceAndroid::Logout() {
    SendMessageToAndroid(SendAndroid::onLogout, "");
}
void SDKInterfaceAndroid::ShowBanner(const std::string& msg) {
    SendMessageToAndroid(SendAndroid::BannerAD, msg);
}
void SDKInterfaceAndroid::HideBanner() {
    SendMessageToAndroid(SendAndroid::HideBanner, "");
}
void SDKInterfaceAndroid::ShowSplash() {
    SendMessageToAndroid(SendAndroid::ShowSplash, "");
}
bool SDKInterfaceAndroid::getIntersFlag() {
    return SDKCallBool("getIntersFlag");
}
void SDKInterfaceAndroid::ShowInters() {
    SendMessageToAndroid(SendAndroid::ShowInterVideo, "");
}
bool SDKInterfaceAndroid::getVideoFlag() {
    return SDKCallBool("getVideoFlag");
}
void SDKInterfaceAndroid::ShowReward() {
    SendMessageToAndroid(SendAndroid::ShowRewardedVideo, "");
}
bool SDKInterfaceAndroid::getBigNativeFlag() {
    return SDKCallBool("getBigNativeFlag");
}
void SDKInterfaceAndroid::showBigNative() {
    SendMessageToAndroid(SendAndroid::showBigNative, "");
}
void SDKInterfaceAndroid::hideBigNative() {
    SendMessageToAndroid(SendAndroid::hideBigNative, "");
}
void SDKInterfaceAndroid::checkBigNative() {
    SendMessageToAndroid(SendAndroid::checkBigNative, "");
}
bool SDKInterfaceAndroid::isSupportExit() {
    return SDKCallBool("isSupportExit");
}
void SDKInterfaceAndroid::Exit() {
    SendMessageToAndroid(SendAndroid::Exit, "");
}
void SDKInterfaceAndroid::queryGameData(const std::string& Url) {
    SendMessageToAndroid(SendAndroid::queryGameData, Url);
}

void SDKInterfaceAndroid::setGameArchive(const std::string& gameArchiveVersion,
                                         const std::string& gameArchive) {
    // A message carries a single text, so both parts are joined by an underscore: version "2" and
    // archive "abc" go out as "2_abc".
    SendMessageToAndroid(SendAndroid::setGameArchive, gameArchiveVersion + "_" + gameArchive);
}

void SDKInterfaceAndroid::getGameArchive(const std::string& gameArchiveVersion) {
    SendMessageToAndroid(SendAndroid::getGameArchive, gameArchiveVersion);
}

void SDKInterfaceAndroid::ClearGameArchive(const std::string& gameArchiveVersion) {
    SendMessageToAndroid(SendAndroid::ClearGameArchive, gameArchiveVersion);
}

void SDKInterfaceAndroid::Openforum() {
    // The forum request travels under the number named OpenMoment.
    SendMessageToAndroid(SendAndroid::OpenMoment, "");
}
void SDKInterfaceAndroid::OpenMoreGame() {
    SendMessageToAndroid(SendAndroid::OpenMoreGame, "");
}
void SDKInterfaceAndroid::UmCustomEvent(const std::string& Event) {
    SendMessageToAndroid(SendAndroid::UmCustomEvent, Event);
}

void SDKInterfaceAndroid::UmCustomEvents(const std::string& key, const std::string& value) {
    // Shares the message number of UmCustomEvent: key "level" and value "3" arrive exactly as
    // UmCustomEvent("level 3") would.
    SendMessageToAndroid(SendAndroid::UmCustomEvent, key + " " + value);
}

void SDKInterfaceAndroid::UmRegisterEvent(const std::string& Event) {
    SendMessageToAndroid(SendAndroid::UmRegisterEvent, Event);
}

void SDKInterfaceAndroid::getBlockedWords(const std::string& words) {
    SendMessageToAndroid(SendAndroid::getBlockedWords, words);
}

}  // namespace channel
