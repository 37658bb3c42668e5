/*
 * Completes a video request on the spot, so that callers get their callbacks and events without an
 * ad being shown.
 */
#include "services/ZS_AdsControllerBase.h"

#include "services/ZS_FirebaseEventManager.h"
#include "services/ZS_GameService.h"

namespace services {

void ZS_AdsControllerBase::ShowVideo(std::string screenPosition, ZS_Action open, ZS_Action close,
                                     ZS_Action rewarded) {
    // Builds a callback that runs the given one first and then logs. It copies the position, so
    // both wrapped callbacks have their own text.
    auto logged = [screenPosition](ZS_Action first, const char* eventName) {
        return [first = std::move(first), screenPosition, eventName] {
            Call(first);
            if (auto events = ZS_GameService::Events())
                events->LogEvent(eventName, ZS_FirebaseEventManager::param_screen_name, screenPosition);
        };
    };
    ZS_Action openThenLog = logged(std::move(open), ZS_FirebaseEventManager::ad_video_show);
    ZS_Action rewardedThenLog = logged(std::move(rewarded), ZS_FirebaseEventManager::ad_video_reward);
    openThenLog();
    Call(close);
    rewardedThenLog();
}

}  // namespace services
