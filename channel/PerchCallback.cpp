/*
 * Receives the native side's replies and passes them to the game's handlers. A message goes from
 * recieveMessageFromAndroid through ParseNativeReply to Dowork, which picks an On... method by
 * type code, and that method fires the slot of the same name in the current PerchInterface. The
 * slots are read at the moment a reply arrives, so the handler assigned last is the one that runs.
 * IsLogin is the state kept here between replies.
 */
#include "channel/PerchCallback.h"

#include <fmt/format.h>

#include "channel/FromAndroid.h"
#include "channel/NativeReply.h"
#include "channel/PerchInterface.h"
#include "channel/RewardResultLog.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace channel {

namespace {

// InitCallback both searches and creates under this name, so the two must stay the same or a
// second receiver would appear.
constexpr const char* receiverName = "MarReceive";

// Runs a copy of the slot's handler: the handler may replace the slot (or the implementation).
template <class Handler, class... Args>
void Fire(const Handler& slot, Args&&... args) {
    // An empty slot tests false and the reply is dropped quietly; calling an empty std::function
    // would throw.
    if (Handler handler = slot) handler(std::forward<Args>(args)...);
}

}  // namespace

PerchCallback& PerchCallback::InitCallback(engine::World& world) {
    std::lock_guard guard(_lock);
    // The kept receiver is used only while it lives and belongs to the requested world. Otherwise
    // it is searched for again, and the lock keeps two callers from each creating one.
    if (!_instance || &_instance->GetWorld() != &world) {
        if (engine::Object* found = world.Find(receiverName)) {
            // An object of that name without a receiver (a scene's own) gets one rather than nothing.
            PerchCallback* receiver = found->GetComponent<PerchCallback>();
            _instance = receiver ? receiver : &found->AddComponent<PerchCallback>();
        } else {
            engine::Object& object = world.CreateObject(receiverName);
            _instance = &object.AddComponent<PerchCallback>();
            // Keeps the object across scene loads, and with it the IsLogin value.
            world.DontDestroyOnLoad(object);
        }
    }
    return *_instance;
}

void PerchCallback::recieveMessageFromAndroid(const std::string& data) {
    std::string error;
    std::optional<NativeReply> reply = ParseNativeReply(data, error);
    if (!reply) {
        // Logs the size and the reason but not the message text itself.
        engine::Log::Error("recieveMessageFromAndroid: message of {} bytes dropped: {}", data.size(), error);
        return;
    }
    Dowork(reply->type, reply->msg);
}

// `msg` is used only by the reward, resource, archive and OnSelectResult codes; the other codes
// ignore it.
void PerchCallback::Dowork(int Type, const std::string& msg) {
    switch (Type) {
        case FromAndroid::InitSDKSuccessful:
            engine::Log::Info("InitSDK 初始化调用成功");
            OnInitSDKSuccessful();
            break;
        case FromAndroid::InitSDKFail:
            engine::Log::Info("InitSDK 初始化调用失败");
            OnInitSDKFail();
            break;
        case FromAndroid::LoginSuccess:
            engine::Log::Info("Login 登录调用成功");
            OnLoginSuccess();
            break;
        case FromAndroid::LoginFail:
            engine::Log::Info("Login 登录调用失败");
            OnLoginFail();
            break;
        case FromAndroid::onResult:
            OnRewardVideo(msg);
            break;
        case FromAndroid::onResourceResult:
            OnResourceResult(msg);
            break;
        case FromAndroid::LogOut:
            OnLoginOut();
            break;
        case FromAndroid::onSwitchAccount:
            OnSwitchAccount();
            break;
        case FromAndroid::GameArchive:
            OnGameArchiveResult(msg);
            break;
        case FromAndroid::OnSelectResult: {
            // The two flags come joined by an underscore. For "true_false" the split is at 4,
            // giving "true" and "false". Without an underscore `first` stays empty and the reply
            // is dropped.
            auto split = msg.find('_');
            std::string_view text(msg);
            std::optional<bool> first =
                split == std::string::npos ? std::nullopt : ParseReplyBool(text.substr(0, split));
            std::optional<bool> second;
            if (first) {
                std::string_view rest = text.substr(split + 1);
                // Stops at a second underscore if there is one, so "true_false_x" still reads as
                // true and false. When find returns npos, substr takes the whole rest.
                second = ParseReplyBool(rest.substr(0, rest.find('_')));
            }
            if (!first || !second) {
                engine::Log::Error(
                    "recieveMessageFromAndroid: type 13 dropped: \"msg\" does not hold two booleans");
                return;
            }
            OnBlockedWordsResult(*first, *second);
            break;
        }
        // A known code with nothing to fire; listing it keeps it out of the warning below.
        case FromAndroid::Exit:
            break;
        default:
            engine::Log::Warning(
                fmt::format("recieveMessageFromAndroid: type {} ignored: no reply has that type", Type));
            break;
    }
}

void PerchCallback::OnInitSDKSuccessful() {
    Fire(PerchInterface::Instance().OnInitSDKSuccessful);
}
void PerchCallback::OnInitSDKFail() {
    Fire(PerchInterface::Instance().OnInitSDKFail);
}

void PerchCallback::OnLoginSuccess() {
    // Fire would cope with an empty slot by itself; this early return is there to leave IsLogin
    // unchanged.
    if (!PerchInterface::Instance().OnLoginSuccess) return;
    Fire(PerchInterface::Instance().OnLoginSuccess);
    // Set after the handler, so code run by the handler still reads the previous value.
    IsLogin = true;
}

void PerchCallback::OnLoginFail() {
    Fire(PerchInterface::Instance().OnLoginFail);
}
void PerchCallback::OnLoginOut() {
    Fire(PerchInterface::Instance().OnLoginOut);
}
void PerchCallback::OnSwitchAccount() {
    Fire(PerchInterface::Instance().OnSwitchAccount);
}
void PerchCallback::OnRewardVideo(const std::string& code) {
    // A result that no handler waits for is logged here, whereas Fire would drop it without a
    // trace.
    if (!PerchInterface::Instance().OnRewardVideo) return LogUnaskedRewardResult(code);
    Fire(PerchInterface::Instance().OnRewardVideo, code);
}
void PerchCallback::OnResourceResult(const std::string& msg) {
    Fire(PerchInterface::Instance().OnResourceResult, msg);
}

void PerchCallback::OnGameArchiveResult(const std::string& msg) {
    Fire(PerchInterface::Instance().OnGameArchiveResult, msg);
}

void PerchCallback::OnBlockedWordsResult(bool reqSuccess, bool isContain) {
    Fire(PerchInterface::Instance().OnBlockedWordsResult, reqSuccess, isContain);
}

void PerchCallback::Reflect(engine::TypeBuilder<PerchCallback>& type) {
    type.Field("IsLogin", &PerchCallback::IsLogin)
        .Message("recieveMessageFromAndroid", &PerchCallback::recieveMessageFromAndroid);
}

}  // namespace channel
