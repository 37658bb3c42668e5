/*
 * Moves the result of a fetch onto the main thread and into the record shared with the ad
 * controller. UpdateData queues ApplyFetched on the dispatcher, and ApplyFetched passes each key
 * through TryParseIntData, whose callback writes the field.
 */
#include "services/ZS_RemoteConfigController.h"

#include <string>

#include "engine/core/Log.h"
#include "services/ZS_GameService.h"
#include "services/ZS_MainThreadDispatcher.h"

namespace services {

ZS_RemoteConfigController::ZS_RemoteConfigController(engine::World& w,
                                                     std::shared_ptr<RemoteConfigData> configData)
    : world(w), remoteConfigData(std::move(configData)) {
    InitFirebase();
}

void ZS_RemoteConfigController::InitFirebase() {
    firebaseEvent = ZS_GameService::Events();
}

void ZS_RemoteConfigController::FetchDataConfig(const std::function<void(bool)>&) {}

void ZS_RemoteConfigController::UpdateData(bool isSuccess) {
    ZS_MainThreadDispatcher* dispatcher = ZS_MainThreadDispatcher::Instance(world);
    if (!dispatcher) {
        engine::Log::Error("Remote configuration not applied: no main-thread dispatcher");
        return;
    }
    // The weak pointer lets the controller be destroyed while the step is queued; the step then
    // does nothing. It locks only if a shared_ptr owns the controller.
    dispatcher->Enqueue([self = weak_from_this(), isSuccess] {
        if (auto controller = self.lock()) controller->ApplyFetched(isSuccess);
    });
}

void ZS_RemoteConfigController::ApplyFetched(bool isSuccess) {
    RemoteConfigData& data = *remoteConfigData;
    // Offers the field's present value as the default text, stores the reported value, then runs
    // any extra callbacks with it. Capturing by reference is sound because TryParseIntData calls
    // back before it returns.
    auto parse = [&](const char* key, int& field, auto&&... also) {
        TryParseIntData(isSuccess, key, std::to_string(field), [&](int value) {
            field = value;
            (also(value), ...);
        });
    };
    parse(KEYNAME_CONFIG_INTER_TIMESTEP, data.interTimestep);
    parse(KEYNAME_CONFIG_VIDEO_INTER_TIMESTEP, data.interVideoTimestep);
    parse(KEYNAME_CONFIG_LEVEL_START_INTER, data.interFirstShowLevel);
    parse(KEYNAME_CONFIG_SECOND_START_INTER, data.interFirstShowSecond);
    // The rating level is stored first, then passed on if a listener is installed.
    parse(KEYNAME_CONFIG_LEVEL_START_RATE, data.rateFirstShowLevel, [](int value) {
        if (rateLevelListener) rateLevelListener(value);
    });
}

void ZS_RemoteConfigController::TryParseIntData(bool, std::string_view, std::string_view,
                                                const std::function<void(int)>& onComplete) const {
    if (onComplete) onComplete(0);
}

void ZS_RemoteConfigController::TryParseFloatData(bool, std::string_view, std::string_view,
                                                  const std::function<void(float)>& onComplete) const {
    if (onComplete) onComplete(0.0f);
}

void ZS_RemoteConfigController::FetchComplete(const ZS_FetchTask& fetchTask) const {
    // The first flag set decides the line, so a task both canceled and completed logs as canceled;
    // with no flag set nothing is written.
    if (fetchTask.isCanceled)
        engine::Log::Info("Fetch canceled.");
    else if (fetchTask.isFaulted)
        engine::Log::Info("Fetch encountered an error.");
    else if (fetchTask.isCompleted)
        engine::Log::Info("Fetch completed successfully!");
}

}  // namespace services
