/*
 * Wires the ad test buttons to the channel facade. Start gives each button a click body: show and
 * hide requests go to the SDKManager of the panel's world, while the flag buttons read
 * PerchInterface and log the answer.
 */
#include "channel/AdsPanel.h"

#include "channel/ClickListener.h"
#include "channel/PerchInterface.h"
#include "channel/RewardResultLog.h"
#include "channel/SDKManager.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"

namespace channel {

namespace {

// Looks the manager up at each click through the panel's own world, so no pointer to it is kept
// from Start.
SDKManager& Sdk(engine::Component& panel) {
    return SDKManager::Instance(panel.GetWorld());
}

// The game does not act on a flag; the test screen shows it.
void LogFlag(const char* name, bool value) {
    engine::Log::Info("{}: {}", name, value ? "True" : "False");
}

}  // namespace

void AdsPanel::Start() {
    // AddClickListener skips an unset button, so the remaining ones are still wired.
    AddClickListener(ShowBannerAD, *this, [](AdsPanel& p) { Sdk(p).ShowBanner("0"); });
    AddClickListener(HideBannerAD, *this, [](AdsPanel& p) { Sdk(p).HidenBanner(); });
    // The flag is read inside the body, so a click logs the answer of that moment, not the one at
    // Start.
    AddClickListener(GetInterFlag, *this,
                     [](AdsPanel&) { LogFlag("getIntersFlag", PerchInterface::Instance().getIntersFlag()); });
    AddClickListener(ShowInterAD, *this, [](AdsPanel& p) { Sdk(p).ShowInters(); });
    AddClickListener(GetRewardADFlag, *this,
                     [](AdsPanel&) { LogFlag("getVideoFlag", PerchInterface::Instance().getVideoFlag()); });
    AddClickListener(ShowRewardAD, *this, [](AdsPanel& p) {
        // Set before the ad is requested, so that a result arriving during ShowReward already
        // finds its handler.
        PerchInterface::Instance().OnRewardVideo = LogRewardResult;
        Sdk(p).ShowReward();
    });
    AddClickListener(GetBigNativeAD, *this, [](AdsPanel&) {
        LogFlag("getBigNativeFlag", PerchInterface::Instance().getBigNativeFlag());
    });
    AddClickListener(ShowBigNativeAD, *this, [](AdsPanel& p) { Sdk(p).ShowBigNative(); });
}

void AdsPanel::Reflect(engine::TypeBuilder<AdsPanel>& type) {
    type.Field("ShowBannerAD", &AdsPanel::ShowBannerAD)
        .Field("HideBannerAD", &AdsPanel::HideBannerAD)
        .Field("GetInterFlag", &AdsPanel::GetInterFlag)
        .Field("ShowInterAD", &AdsPanel::ShowInterAD)
        .Field("GetRewardADFlag", &AdsPanel::GetRewardADFlag)
        .Field("ShowRewardAD", &AdsPanel::ShowRewardAD)
        .Field("GetBigNativeAD", &AdsPanel::GetBigNativeAD)
        .Field("ShowBigNativeAD", &AdsPanel::ShowBigNativeAD);
}

}  // namespace channel
