#pragma once

#include <memory>
#include <string>

#include "services/AdsConfigData.h"
#include "services/RemoteConfigData.h"
#include "services/ZS_AdsControllerBase.h"

namespace engine {
class World;
}

namespace services {

class ZS_ServiceAdmob;

/// Ad pacing: when an interstitial may be shown, the rewarded-video callbacks handed to the adapter,
/// the lifetime counts of watched ads with their campaign events, and the stored no-ads flag.
/// "Engine time" is the world's scaled time since start. Main thread only.
class ZS_AdsController : public ZS_AdsControllerBase {
public:
    /// Reads the stored no-ads flag and creates the adapter. The service root must have created its
    /// event manager.
    ZS_AdsController(engine::World& world, std::shared_ptr<AdsConfigData> config,
                     std::shared_ptr<RemoteConfigData> remote);
    ~ZS_AdsController() override;

    bool isNoAds = false;
    /// Set by the adapter when it shows a rewarded video: the coming pause is the video's.
    bool isVideoShowed = false;
    std::shared_ptr<AdsConfigData> adsConfig;
    /// Shared with the remote-configuration controller.
    std::shared_ptr<RemoteConfigData> remoteConfig;

    void OnRemoveAds() override;
    void HideBanner() override;
    void ShowBanner() override;
    /// Asks the adapter for an interstitial when CanShowInter allows it; when it has closed, logs
    /// "ad_inter_show" and waits `interTimestep` seconds before the next one.
    void ShowInter(std::string screenPosition) override;
    /// Hands the callbacks to the adapter for its next rewarded video; shows nothing itself.
    void ShowVideo(std::string screenPosition, ZS_Action open, ZS_Action close, ZS_Action rewarded) override;
    void ShowVideoWithLoading(ZS_Action open, ZS_Action close, ZS_Action rewarded);
    void AddHandlerForAdmobs(ZS_ServiceAdmob* ad, ZS_Action open, ZS_Action close, ZS_Action rewarded);
    void RefreshNoAds();

    /// The pacing checks, in order: no-ads flag, play time since start, shown level number, time
    /// since the last interstitial or video.
    bool CanShowInter() const;
    /// An interstitial has closed: counts it.
    void OnShowInter();
    /// A rewarded video has closed: counts it and holds interstitials back for `interVideoTimestep`.
    void OnShowVideo();
    void UpdateNextTimeShowInter(float time);
    bool IsShowInterWhenCheckTime() const;
    ZS_ServiceAdmob& GetAdmob() { return *admob; }
    /// The shown level number.
    int GetCurrentLevel() const;
    void LoadVideoInPoupLoadingAds() {}
    /// On resume: clears the video's flag if the pause was the video's, else asks for an
    /// interstitial at "on_resume".
    void OnPauseChanged(bool pause);

private:
    void InitAd();
    void UpdateInterCount();
    void UpdateVideoCount();
    void SendAdCountTotal();
    void IncreaseVideoAdCount();
    double EngineTime() const;

    engine::World& world;
    std::shared_ptr<ZS_ServiceAdmob> admob;
    double nextTimeShowInter = 5;
};

}  // namespace services
