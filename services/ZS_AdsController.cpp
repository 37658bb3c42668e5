/*
 * Decides when interstitials may show, passes rewarded-video callbacks on, and counts the ads
 * shown. Requests go to the ZS_ServiceAdmob it creates, which reports back through OnShowInter and
 * OnShowVideo; these raise the stored counts and send campaign events. All pacing rests on
 * nextTimeShowInter, in engine time, and on the thresholds in the shared remoteConfig. isNoAds is
 * a cached copy of the stored flag and blocks banners and interstitials.
 */
#include "services/ZS_AdsController.h"

#include <string>

#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "game/data/GameData.h"
#include "services/ZS_FirebaseEventManager.h"
#include "services/ZS_GameService.h"
#include "services/ZS_ServiceAdmob.h"
#include "services/ZS_ServiceData.h"

namespace services {

namespace {

/// Campaign events go out at 5, 10, ... 50.
bool IsCampaignCount(int n) {
    // 5 and 50 pass; 12 and 55 do not.
    return n >= 5 && n <= 50 && n % 5 == 0;
}

/// Rewarded videos watched, counted up to kRewardedShownLimit; kept by the ad controller itself.
constexpr const char* kRewardedShownCountKey = "keyname_rewarded_shown_count";
constexpr int kRewardedShownLimit = 8;

// Sends the count as text through the event method given by log, or nothing when the count is no
// campaign step or there is no event manager.
void LogCampaign(int n, void (ZS_FirebaseEventManager::*log)(ZS_EventText) const) {
    if (!IsCampaignCount(n)) return;
    if (auto events = ZS_GameService::Events()) ((*events).*log)(std::to_string(n));
}

}  // namespace

ZS_AdsController::ZS_AdsController(engine::World& w, std::shared_ptr<AdsConfigData> config,
                                   std::shared_ptr<RemoteConfigData> remote)
    : adsConfig(std::move(config)), remoteConfig(std::move(remote)), world(w) {
    // Loaded before InitAd, which hands this controller to the ad service, so the flag is already
    // right when the service first sees it.
    isNoAds = ZS_ServiceData::noAds();
    InitAd();
}

ZS_AdsController::~ZS_AdsController() = default;

void ZS_AdsController::InitAd() {
    // Both callbacks capture this controller by plain pointer, so they must not run after it is
    // destroyed.
    admob = std::make_shared<ZS_ServiceAdmob>(
        world, adsConfig, *this, [this] { OnShowInter(); }, [this] { OnShowVideo(); });
}

double ZS_AdsController::EngineTime() const {
    return world.GetTime().time;
}

void ZS_AdsController::OnRemoveAds() {
    // The stored flag and the cached copy change together; the banner is then hidden because the
    // flag only stops new ones.
    ZS_ServiceData::noAds(true);
    isNoAds = true;
    HideBanner();
}

// Rereads the stored flag after it was changed elsewhere. It does not touch a banner already on
// screen.
void ZS_AdsController::RefreshNoAds() {
    isNoAds = ZS_ServiceData::noAds();
}

void ZS_AdsController::HideBanner() {
    admob->HideBanner();
}

void ZS_AdsController::ShowBanner() {
    if (!isNoAds) admob->ShowBanner();
}

// All the gates must pass. With the default thresholds, 15 seconds of engine time is too early
// (below 20) and level 2 too low (below 3).
bool ZS_AdsController::CanShowInter() const {
    if (isNoAds) return false;
    if (EngineTime() < remoteConfig->interFirstShowSecond) return false;
    if (GetCurrentLevel() < remoteConfig->interFirstShowLevel) return false;
    return IsShowInterWhenCheckTime();
}

// Quietly does nothing when a gate is closed, so callers may ask at any time.
void ZS_AdsController::ShowInter(std::string screenPosition) {
    if (!CanShowInter()) return;
    // The callback owns the placement name, since it may run after this call has returned. It also
    // starts the wait for the next interstitial.
    admob->ShowInter([this, screenPosition = std::move(screenPosition)] {
        if (auto events = ZS_GameService::Events())
            events->LogEvent(ZS_FirebaseEventManager::ad_inter_show,
                             ZS_FirebaseEventManager::param_ad_inter_position, screenPosition);
        UpdateNextTimeShowInter(static_cast<float>(remoteConfig->interTimestep));
    });
}

void ZS_AdsController::ShowVideo(std::string screenPosition, ZS_Action open, ZS_Action close,
                                 ZS_Action rewarded) {
    admob->isVideoRewarded = true;
    admob->screenRewarded = std::move(screenPosition);
    AddHandlerForAdmobs(admob.get(), std::move(open), std::move(close), std::move(rewarded));
}

void ZS_AdsController::ShowVideoWithLoading(ZS_Action open, ZS_Action close, ZS_Action rewarded) {
    AddHandlerForAdmobs(admob.get(), std::move(open), std::move(close), std::move(rewarded));
}

// Replaces all three callbacks at once, so an earlier request's callbacks are dropped and an empty
// action clears its slot.
void ZS_AdsController::AddHandlerForAdmobs(ZS_ServiceAdmob* ad, ZS_Action open, ZS_Action close,
                                           ZS_Action rewarded) {
    if (!ad) return;
    ad->rewardVideoHandler = std::move(rewarded);
    ad->openAdsHandler = std::move(open);
    ad->closeAdsHandler = std::move(close);
}

void ZS_AdsController::OnShowInter() {
    UpdateInterCount();
}

// A rewarded video also delays the next interstitial, by its own interval from remoteConfig.
void ZS_AdsController::OnShowVideo() {
    UpdateVideoCount();
    UpdateNextTimeShowInter(static_cast<float>(remoteConfig->interVideoTimestep));
}

void ZS_AdsController::UpdateInterCount() {
    // Raised and stored first, so the event carries the new count: 4 becomes 5 and is sent.
    ZS_ServiceData::interCount(ZS_ServiceData::interCount() + 1);
    LogCampaign(ZS_ServiceData::interCount(), &ZS_FirebaseEventManager::LogEventInterCountPerday);
    SendAdCountTotal();
}

void ZS_AdsController::UpdateVideoCount() {
    ZS_ServiceData::videoCount(ZS_ServiceData::videoCount() + 1);
    LogCampaign(ZS_ServiceData::videoCount(), &ZS_FirebaseEventManager::LogEventVideoCountPerday);
    SendAdCountTotal();
    IncreaseVideoAdCount();
}

// Runs after either count is raised, so the sum is up to date: 3 videos and 2 interstitials give
// 5, which is sent.
void ZS_AdsController::SendAdCountTotal() {
    LogCampaign(ZS_ServiceData::videoCount() + ZS_ServiceData::interCount(),
                &ZS_FirebaseEventManager::LogEventAdsPerday);
}

// Stops writing at the limit: 7 becomes 8, and 8 stays 8.
void ZS_AdsController::IncreaseVideoAdCount() {
    int count = engine::Prefs::GetInt(kRewardedShownCountKey, 0);
    if (count < kRewardedShownLimit) engine::Prefs::SetInt(kRewardedShownCountKey, count + 1);
}

// Overwrites the earlier moment instead of keeping the later of the two. At 100 seconds with an
// interval of 20, interstitials are held until 120.
void ZS_AdsController::UpdateNextTimeShowInter(float time) {
    nextTimeShowInter = EngineTime() + time;
}

bool ZS_AdsController::IsShowInterWhenCheckTime() const {
    // The moment itself already counts as due.
    return EngineTime() >= nextTimeShowInter;
}

int ZS_AdsController::GetCurrentLevel() const {
    return game::GameData::levelText();
}

// Acts only on the return from a pause. A set isVideoShowed is used up by one return, so coming
// back from a video brings no interstitial, while the next return asks for one again under the
// usual gates.
void ZS_AdsController::OnPauseChanged(bool pause) {
    if (pause) return;
    if (isVideoShowed) {
        isVideoShowed = false;
        return;
    }
    ShowInter("on_resume");
}

}  // namespace services
