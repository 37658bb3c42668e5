#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/ZS_EventText.h"

namespace services {

/// Facebook app events. Not connected to the Facebook SDK: the event operations do nothing. The first
/// manager survives scene loads; a later copy removes its own object.
class ZS_FacebookManager : public engine::Component {
public:
    static inline engine::Ref<ZS_FacebookManager> instance;

    static constexpr const char* levelAchieved = "level_achieved";
    static constexpr const char* paramNameLevel = "level_name";
    static constexpr const char* rewarded_shown = "rewarded_shown";
    static constexpr const char* rewarded_shown_8x = "rewarded_shown_8x";

    void Awake() override;

    void InitCallback() {}
    /// Stops the game clock while the game is hidden (time scale 0) and restarts it when shown.
    void OnHideGame(bool isGameShown);
    void LogEvent(ZS_EventText) {}
    void LogEvent(ZS_EventText, ZS_EventText, ZS_EventText) {}
    void LogEvent(ZS_EventText, ZS_EventText, ZS_EventText, ZS_EventText, ZS_EventText) {}
};

}  // namespace services
