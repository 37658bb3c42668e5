/*
 * Translates ad events into debug lines, analytics events and the callbacks registered by the ad
 * controller. Banner events are handled on the calling thread, while interstitial and rewarded
 * ones pass through Queue, so that game callbacks run on the main thread. The handlers are public
 * fields read when a queued step runs, not when the event arrives, so they must stay in place
 * until then.
 */
#include "services/ZS_ServiceAdmob.h"

#include "engine/core/Log.h"
#include "services/ZS_AdsController.h"
#include "services/ZS_FirebaseEventManager.h"
#include "services/ZS_GameService.h"
#include "services/ZS_MainThreadDispatcher.h"
#include "services/ZS_ServiceData.h"

namespace services {

using engine::Log;
using Events = ZS_FirebaseEventManager;

namespace {

// The choice is all or nothing: with the test flag on, no field of `idAds` is carried over into
// the returned record. `idAds` must not be null.
std::shared_ptr<const AdsConfigData> ChooseIds(std::shared_ptr<const AdsConfigData> idAds) {
    if (idAds->enableTestID) return ZS_ServiceAdmob::IdTest();
    return idAds;
}

// The opening step shared by interstitials and rewarded videos, which therefore use the same
// handler.
void OpenStep(ZS_ServiceAdmob& ad) {
    Call(ad.openAdsHandler);
}

}  // namespace

// The world and the controller are held by reference and must outlive the adapter. The event
// manager is read once, so the service root must have created it beforehand.
ZS_ServiceAdmob::ZS_ServiceAdmob(engine::World& w, std::shared_ptr<const AdsConfigData> idAds,
                                 ZS_AdsController& controller, ZS_Action inter, ZS_Action video)
    : world(w),
      adsController(controller),
      adsConfig(ChooseIds(std::move(idAds))),
      onShowInter(std::move(inter)),
      onShowVideo(std::move(video)),
      firebaseEvent(ZS_GameService::Events()) {}

std::shared_ptr<AdsConfigData> ZS_ServiceAdmob::IdTest() {
    auto ids = std::make_shared<AdsConfigData>();
    ids->admobAppID = "ca-app-pub-3940256099942544~3347511713";
    ids->bannerId.androidID = "ca-app-pub-3940256099942544/6300978111";
    ids->interId.androidID = "ca-app-pub-3940256099942544/1033173712";
    ids->rewardedId.androidID = "ca-app-pub-3940256099942544/5224354917";
    ids->rewardedInterId.androidID = "ca-app-pub-3940256099942544/5354046379";
    return ids;
}

void ZS_ServiceAdmob::ShowVideo() {
    adsController.isVideoShowed = true;
}

void ZS_ServiceAdmob::EnableTracking() {
    // The stored consent is read at each call, so consent given later reaches the partners only
    // through another call. Without consent they get no call at all, rather than one with false.
    if (ZS_ServiceData::acceptedGDPR()) {
        mediationConsent.AppLovinSetHasUserConsent(true);
        mediationConsent.IronSourceSetConsent(true);
        mediationConsent.EngineAdsSetGDPRConsentMetaData(true);
    }
    Log::Info("Enabled Admob Tracking");
}

void ZS_ServiceAdmob::LogEvent(const char* eventName, const char* paramName, const char* paramValue) const {
    // Without an event manager the event is dropped and the caller carries on.
    if (!firebaseEvent) return;
    if (paramName)
        firebaseEvent->LogEvent(eventName, paramName, paramValue);
    else
        firebaseEvent->LogEvent(eventName);
}

// `step` is a plain function pointer, so the lambdas passed in cannot capture anything; they reach
// the adapter through their argument.
void ZS_ServiceAdmob::Queue(const char* what, void (*step)(ZS_ServiceAdmob&)) {
    ZS_MainThreadDispatcher* dispatcher = ZS_MainThreadDispatcher::Instance(world);
    if (!dispatcher) {
        Log::Error("{}: no main-thread dispatcher; its callbacks are dropped", what);
        return;
    }
    // A weak pointer is held because the class-wide queue may still contain the step after the
    // adapter is gone; the step is then skipped.
    dispatcher->Enqueue([self = weak_from_this(), step] {
        if (auto ad = self.lock()) step(*ad);
    });
}

void ZS_ServiceAdmob::HandleAdLoaded() {
    isLoadErrorBanner = false;
    Log::Info("HandleAdLoaded");
    // Only the first banner load is reported. A second one still clears the error flag and writes
    // the debug line, but sends no event.
    if (!requestedBanner) {
        LogEvent(Events::ad_banner_load, Events::param_ad_banner_load_result, "success");
        requestedBanner = true;
    }
}

void ZS_ServiceAdmob::HandleAdOpened() {
    Log::Info("HandleAdOpened");
    LogEvent(Events::ad_banner_show);
}

void ZS_ServiceAdmob::HandleAdClosed() {
    Log::Info("HandleAdClosed");
}

void ZS_ServiceAdmob::HandleAdLeftApplication() {
    Log::Info("HandleAdLeftApplication");
}

void ZS_ServiceAdmob::HandleInterstitialLoaded() {
    Queue("HandleInterstitialLoaded", [](ZS_ServiceAdmob& ad) {
        Log::Info("HandleInterstitialLoaded");
        ad.LogEvent(Events::ad_inter_load, Events::param_ad_inter_load_result, "success");
    });
}

void ZS_ServiceAdmob::HandleInterstitialOpened() {
    Queue("HandleInterstitialOpened", OpenStep);
    Log::Info("HandleInterstitialOpened");
}

void ZS_ServiceAdmob::HandleInterstitialClosed() {
    // All three calls share one queued step, so no other queued entry comes between them. Each
    // handler is read at its turn: if the first call replaces closeAdsHandler, the replacement is
    // what runs last.
    Queue("HandleInterstitialClosed", [](ZS_ServiceAdmob& ad) {
        Call(ad.actionInterOnClose);
        Call(ad.onShowInter);
        Call(ad.closeAdsHandler);
    });
}

void ZS_ServiceAdmob::HandleRewardedAdLoaded() {
    Log::Info("HandleRewardedAdLoaded");
}

void ZS_ServiceAdmob::HandleRewardedAdOpening() {
    Queue("HandleRewardedAdOpening", OpenStep);
    Log::Info("HandleRewardedAdOpening");
}

void ZS_ServiceAdmob::HandleRewardedAdClosed() {
    Queue("HandleRewardedAdClosed", [](ZS_ServiceAdmob& ad) {
        Call(ad.videoOnClose);
        Call(ad.onShowVideo);
        Call(ad.closeAdsHandler);
    });
    Log::Info("HandleRewardedAdClosed");
}

void ZS_ServiceAdmob::HandleAdDidPresent() {
    // Goes through the rewarded video's path, so openAdsHandler runs for both kinds of ad and two
    // debug lines are written, the general one first.
    HandleRewardedAdOpening();
    Log::Info("Rewarded interstitial ad has presented.");
}

void ZS_ServiceAdmob::HandleAdDidDismiss() {
    // Closing likewise runs the rewarded video's three callbacks, videoOnClose first.
    HandleRewardedAdClosed();
    Log::Info("Rewarded interstitial ad has dismissed presentation.");
}

}  // namespace services
