#pragma once

#include <mutex>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace channel {

/// The receiver of the native side's replies, on the persistent object "MarReceive". Replies are
/// JSON objects {"type": <FromAndroid code>, "msg": <text>} delivered to recieveMessageFromAndroid
/// on the main thread; each fires the matching handler slot of PerchInterface::Instance().
class PerchCallback : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PerchCallback>& type);

    /// The receiver of `world`: the object "MarReceive" found in the scene, or made (surviving scene
    /// loads) when there is none.
    static PerchCallback& InitCallback(engine::World& world);

    /// The player is logged in to the channel SDK; not saved between runs.
    bool IsLogin = false;

    /// Entry point of the native side. Text from outside: anything that is not a JSON object with a
    /// decimal integer "type" and a "msg" is dropped with an error line.
    void recieveMessageFromAndroid(const std::string& data);
    /// Acts on one decoded reply; unknown types are ignored.
    void Dowork(int Type, const std::string& msg);

    void OnInitSDKSuccessful();
    void OnInitSDKFail();
    /// Runs the login handler and only then sets IsLogin; with no handler it does nothing.
    void OnLoginSuccess();
    void OnLoginFail();
    void OnLoginOut();
    void OnSwitchAccount();
    void OnRewardVideo(const std::string& code);
    void OnResourceResult(const std::string& msg);
    void OnGameArchiveResult(const std::string& msg);
    void OnBlockedWordsResult(bool reqSuccess, bool isContain);

private:
    static inline engine::Ref<PerchCallback> _instance;
    static inline std::mutex _lock;
};

}  // namespace channel
