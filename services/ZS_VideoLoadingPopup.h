#pragma once

#include <memory>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class World;
}

namespace services {

class ZS_FirebaseEventManager;

/// Covers the wait for a rewarded video: the panel (the popup's first child) shows "Loading...",
/// says that the reward is not ready after 3 s, and closes 1.5 s later.
class ZS_VideoLoadingPopup : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ZS_VideoLoadingPopup>& type);

    engine::Ref<engine::Text> txtTitle;

    /// The popup found in `world`'s loaded scenes, looked up when none is known yet.
    static ZS_VideoLoadingPopup* instance(engine::World& world);

    /// Cancels the pending steps, then opens (and schedules CheckVideo and CheckLoadingTimeout) or
    /// closes the panel.
    void DisplayVideoLoading(bool isShow);
    void CheckVideo();
    void CheckLoadingTimeout();

    void Start() override;

private:
    static inline engine::Ref<ZS_VideoLoadingPopup> _instance;

    engine::Ref<engine::Object> loadingPanel;
    float showAdsTime = 3;
    float showAdsFailedTime = 1.5f;
    std::string loadingText = "Loading...";
    std::string notReadyText = "Reward is not ready\nTry again";
    std::shared_ptr<const ZS_FirebaseEventManager> firebaseEvent;
};

}  // namespace services
