#pragma once

#include <memory>
#include <string>

#include "services/AdsConfigData.h"
#include "services/ZS_Action.h"
#include "services/ZS_MediationConsent.h"

namespace engine {
class World;
}

namespace services {

class ZS_AdsController;
class ZS_FirebaseEventManager;

/// The adapter between the ad controller and the ad network. It is bound to no ad network: its
/// initialisation, request, load, show, hide and destroy operations do nothing. What it holds is the
/// identifiers in use, the callbacks registered for the current ad, and the entry points the
/// network's events would call.
///
/// Entry points may be called on any thread once a main-thread dispatcher is registered. Banner
/// entry points change the banner flags and log on the calling thread; interstitial and rewarded
/// ones only write a debug line and queue their callback steps, which run on the main thread in the
/// order given. Made only through std::make_shared (queued steps hold it weakly).
class ZS_ServiceAdmob : public std::enable_shared_from_this<ZS_ServiceAdmob> {
public:
    /// With `idAds->enableTestID`, the sample identifiers (IdTest) are used instead of `idAds`.
    /// The event manager is taken from the service root.
    ZS_ServiceAdmob(engine::World& world, std::shared_ptr<const AdsConfigData> idAds,
                    ZS_AdsController& controller, ZS_Action inter, ZS_Action video);

    bool isVideoRewarded = true;
    std::string screenRewarded;
    ZS_Action closeAdsHandler;
    /// Stored for the caller; the adapter never calls it.
    ZS_Action rewardVideoHandler;
    ZS_Action openAdsHandler;
    /// No operation calls it.
    ZS_Action actionVideoLoadFailed;
    /// No operation calls it.
    ZS_Action actionInterLoadFailed;
    /// Runs first when an interstitial closes.
    ZS_Action actionInterOnClose;

    /// Runs first when a rewarded video closes.
    const ZS_Action& actionVideoOnClose() const { return videoOnClose; }
    void actionVideoOnClose(ZS_Action value) { videoOnClose = std::move(value); }

    /// The identifiers in use.
    const AdsConfigData& AdsConfig() const { return *adsConfig; }
    /// Where EnableTracking's consent calls go.
    ZS_MediationConsent& MediationConsent() { return mediationConsent; }

    void InitAdsAdmob() {}
    void RequestBanner() {}
    void RequestInterstitial() {}
    void RequestRewardBasedVideo() {}
    void RequestRewardInter() {}
    void LoadBanner() {}
    void LoadInter() {}
    void LoadVideo() {}
    void LoadRewardedInter() {}
    void ShowBanner() {}
    void HideBanner() {}
    void DestroyBanner() {}
    void ShowInter() {}
    /// The callbacks of the ShowInter overloads are never called.
    void ShowInter(const ZS_Action&) {}
    void ShowInter(const ZS_Action&, const ZS_Action&) {}
    void RewardedAdShow() {}

    /// An interstitial always counts as ready.
    bool IsInter() const { return true; }
    bool IsLoadBannerError() const { return isLoadErrorBanner; }
    /// Tells the controller that the coming pause comes from the video.
    void ShowVideo();
    /// With stored consent, tells the three mediation partners; then writes "Enabled Admob Tracking".
    void EnableTracking();
    /// The ad network's published sample identifiers; the iOS ones and the native unit stay empty.
    static std::shared_ptr<AdsConfigData> IdTest();

    // Banner events.
    void HandleAdLoaded();
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    // Interstitial events.
    void HandleInterstitialLoaded();
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication() {}
    // Rewarded video events.
    void HandleRewardedAdLoaded();
    void HandleRewardedAdOpening();
    void HandleRewardedAdClosed();
    // Rewarded interstitial events.
    void HandleAdDidPresent();
    void HandleAdDidDismiss();

private:
    /// Queues `step` on the main-thread dispatcher; it runs only while this adapter lives.
    void Queue(const char* what, void (*step)(ZS_ServiceAdmob&));
    void LogEvent(const char* eventName, const char* paramName = nullptr,
                  const char* paramValue = nullptr) const;

    engine::World& world;
    ZS_AdsController& adsController;
    const std::shared_ptr<const AdsConfigData> adsConfig;
    bool isLoadErrorBanner = false;
    const ZS_Action onShowInter;
    const ZS_Action onShowVideo;
    ZS_Action videoOnClose;
    bool requestedBanner = false;
    std::shared_ptr<const ZS_FirebaseEventManager> firebaseEvent;
    ZS_MediationConsent mediationConsent;
};

}  // namespace services
