#pragma once

#include "services/ZS_IAdsController.h"

namespace services {

/// An ad controller with no ad network: banners and interstitials do nothing, and a video completes
/// at once.
class ZS_AdsControllerBase : public ZS_IAdsController {
public:
    void HideBanner() override {}
    void OnRemoveAds() override {}
    void ShowBanner() override {}
    void ShowInter(std::string) override {}
    /// Runs, at once and in this order: `open`, the "ad_video_show" event, `close`, `rewarded`, the
    /// "ad_video_reward" event (both events with "screen_name" = `screenPosition`).
    void ShowVideo(std::string screenPosition, ZS_Action open, ZS_Action close, ZS_Action rewarded) override;
};

}  // namespace services
