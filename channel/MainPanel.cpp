/*
 * Fills the result slots of the channel interface with logging handlers and turns button presses
 * into SDK facade calls or scene loads. Start writes to the implementation that is current at that
 * moment, so one installed later with Use does not carry these handlers.
 */
#include "channel/MainPanel.h"

#include "channel/PerchInterface.h"
#include "channel/RewardResultLog.h"
#include "channel/SDKManager.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace channel {

void MainPanel::Start() {
    PerchInterface& channel = PerchInterface::Instance();
    // Even a handler that only logs matters here: PerchCallback::OnLoginSuccess sets IsLogin only
    // when this slot is filled. The handlers capture nothing, so they stay valid in their slots
    // after this panel is gone.
    channel.OnLoginSuccess = [] { engine::Log::Info("登录成功！"); };
    channel.OnLoginFail = [] { engine::Log::Info("登录失败！"); };
    channel.OnInitSDKSuccessful = [] { engine::Log::Info("sdk初始化成功"); };
    channel.OnInitSDKFail = [] { engine::Log::Info("sdk初始化失败"); };
    channel.OnRewardVideo = LogRewardResult;
}

void MainPanel::Login() {
    SDKManager::Instance(GetWorld()).Login();
}

void MainPanel::GoToADPanel() {
    GetWorld().Scenes().LoadScene("ExampleAD");
}

void MainPanel::Exit() {
    SDKManager::Instance(GetWorld()).Exit();
}

void MainPanel::ShowBanner() {
    SDKManager::Instance(GetWorld()).ShowBanner("0");
}

void MainPanel::ShowInters() {
    SDKManager::Instance(GetWorld()).ShowInters();
    // Written as soon as the request returns; it does not tell whether an ad appeared.
    engine::Log::Info("mainPanel 显示插屏");
}

void MainPanel::ShowRewardVideo() {
    SDKManager::Instance(GetWorld()).ShowReward();
}

void MainPanel::BackMainPanel() {
    GetWorld().Scenes().LoadScene("main");
}

void MainPanel::Reflect(engine::TypeBuilder<MainPanel>& type) {
    type.Handler("Login", &MainPanel::Login)
        .Handler("GoToADPanel", &MainPanel::GoToADPanel)
        .Handler("Exit", &MainPanel::Exit)
        .Handler("ShowBanner", &MainPanel::ShowBanner)
        .Handler("ShowInters", &MainPanel::ShowInters)
        .Handler("ShowRewardVideo", &MainPanel::ShowRewardVideo)
        .Handler("BackMainPanel", &MainPanel::BackMainPanel);
}

}  // namespace channel
