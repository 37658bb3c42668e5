#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace channel {

/// The other-services tab of the SDK test screen: game data URL, game archive (set, get, clear),
/// analytics events, blocked words and the channel value; each answer is logged.
class OtherPanel : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<OtherPanel>& type);

    engine::Ref<engine::Button> getQueryGameDateURL;
    engine::Ref<engine::Button> setGameArchive;
    engine::Ref<engine::Button> getGameArchive;
    engine::Ref<engine::Button> clearGameArchive;
    engine::Ref<engine::Button> UmCustomEvent;
    engine::Ref<engine::Button> UmCustomEvents;
    engine::Ref<engine::Button> getBlockedWords;
    engine::Ref<engine::Button> requestChannelValue;

    void Start() override;
};

}  // namespace channel
