#pragma once

#include <string>

#include "services/ZS_Action.h"

namespace services {

/// What the game asks of the ad layer.
class ZS_IAdsController {
public:
    virtual ~ZS_IAdsController() = default;
    virtual void OnRemoveAds() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
    /// `screenPosition` names the place in the game ("level_win").
    virtual void ShowInter(std::string screenPosition) = 0;
    virtual void ShowVideo(std::string screenPosition, ZS_Action open, ZS_Action close,
                           ZS_Action rewarded) = 0;
};

}  // namespace services
