#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "services/AdsConfigID.h"

namespace services {

/// The ad configuration of the service layer.
struct AdsConfigData {
    /// True: the ad adapter uses the ad network's sample identifiers and the debug log is on.
    bool enableTestID = true;
    glm::vec4 bannerBackgroundColor{0, 0, 0, 1};
    std::string admobAppID;
    AdsConfigID bannerId;
    AdsConfigID interId;
    AdsConfigID rewardedId;
    AdsConfigID rewardedInterId;
    AdsConfigID nativeId;
    static void Reflect(engine::TypeBuilder<AdsConfigData>& type);
};

}  // namespace services
