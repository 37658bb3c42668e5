#pragma once

#include "engine/core/Listeners.h"
#include "engine/core/Ref.h"

namespace game {
class SoundManager;
}

namespace app {

class EventLog;

/// Logs every effect the sound manager plays as a "sound" event. The manager survives scene loads,
/// so it is taken up once, when a load first finds it.
class SoundEvents {
public:
    explicit SoundEvents(EventLog& events) : events(events) {}
    ~SoundEvents();
    SoundEvents(const SoundEvents&) = delete;
    SoundEvents& operator=(const SoundEvents&) = delete;

    void Follow(game::SoundManager* manager);

private:
    EventLog& events;
    engine::Ref<game::SoundManager> followed;
    engine::Listeners<int>::Id listener = 0;
};

}  // namespace app
