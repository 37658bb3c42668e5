#pragma once

#include "engine/assets/TypeBuilderFwd.h"

namespace services {

/// Remotely tunable thresholds of ad pacing and the rating prompt. One instance is shared by the ad
/// controller and the remote-configuration controller, so a value applied by one is seen by the other.
struct RemoteConfigData {
    /// Seconds from the close of one interstitial to the next.
    int interTimestep = 20;
    /// Seconds from the close of a rewarded video to the next interstitial.
    int interVideoTimestep = 20;
    /// No interstitial while the play time since start is below this many seconds.
    int interFirstShowSecond = 20;
    /// No interstitial while the shown level number is below this.
    int interFirstShowLevel = 3;
    int rateFirstShowLevel = 2;
    bool bannerEnable = true;
    static void Reflect(engine::TypeBuilder<RemoteConfigData>& type);
};

}  // namespace services
