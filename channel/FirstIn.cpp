/*
 * Drives the sign-in of the start-up scene. Awake installs the reply handlers on the shared
 * PerchInterface, then Start requests the login through SDKManager. The replies keep IsLogin on
 * the PerchCallback receiver up to date, and Start reads that flag to decide whether a login is
 * still needed.
 */
#include "channel/FirstIn.h"

#include <functional>

#include "channel/PerchCallback.h"
#include "channel/PerchInterface.h"
#include "channel/SDKManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace channel {

namespace {

constexpr int startupSceneIndex = 0;

// A handler that runs `body` with the receiver while the receiver (and so its world) lives.
template <class Body>
std::function<void()> WithReceiver(PerchCallback& receiver, Body body) {
    // The handlers sit in a process-wide object and can outlast the world, so they hold a checked
    // reference to the receiver; once it is gone, a reply does nothing.
    return [receiver = engine::Ref<PerchCallback>(receiver), body] {
        if (PerchCallback* r = receiver.Get()) body(*r);
    };
}

// Another start-up object already kept across scene loads by an earlier start-up scene.
bool AnotherOneSurvives(const FirstIn& self) {
    // The object asking is left out, so it never counts itself as the survivor.
    for (FirstIn* other : self.GetWorld().FindObjectsOfType<FirstIn>(true))
        if (other != &self && other->Owner().SurvivesSceneLoad()) return true;
    return false;
}

}  // namespace

void FirstIn::Awake() {
    PerchInterface& channel = PerchInterface::Instance();
    PerchCallback& receiver = PerchCallback::InitCallback(GetWorld());
    channel.OnLoginSuccess = WithReceiver(receiver, [](PerchCallback& r) {
        engine::Log::Info("登录成功,进入游戏...");
        engine::Log::Info("Login successful, enter the game...");
        r.IsLogin = true;
        // Without a "Canvas" object or an installed handOver, the login is still recorded but no
        // scene change follows from here.
        if (engine::Object* canvas = r.GetWorld().Find("Canvas"))
            if (handOver) handOver(*canvas);
    });
    channel.OnLoginFail = WithReceiver(receiver, [](PerchCallback& r) {
        engine::Log::Error("登录失败！");
        engine::Log::Error("Login failed!");
        // IsLogin is not set here, so the reloaded scene's Start requests the login again.
        r.GetWorld().Scenes().LoadScene(startupSceneIndex);
    });
    channel.OnInitSDKSuccessful = [] {
        engine::Log::Info("初始化成功，登录游戏");
        engine::Log::Info("SDK Initialization succeeded. Login to the game");
    };
    channel.OnInitSDKFail = [] {
        engine::Log::Error("SDK初始化失败！");
        engine::Log::Error("SDK initialization failed!");
    };
    channel.OnSwitchAccount = WithReceiver(receiver, [](PerchCallback& r) {
        engine::Log::Error("切换账号成功！");
        engine::Log::Error("Account switching succeeded");
        // With the flag cleared, the next FirstIn to start signs in again instead of returning
        // early.
        r.IsLogin = false;
    });
    channel.OnLoginOut = WithReceiver(receiver, [](PerchCallback& r) {
        engine::Log::Error("登出账号成功！");
        engine::Log::Error("Account logout succeeded");
        r.IsLogin = false;
    });
}

void FirstIn::Start() {
    if (PerchCallback::InitCallback(GetWorld()).IsLogin) return;
    SDKManager::Instance(GetWorld()).Login();
    // One start-up object is kept: a retry after a failed login must not pile them up.
    if (!AnotherOneSurvives(*this)) GetWorld().DontDestroyOnLoad(Owner());
}

}  // namespace channel
