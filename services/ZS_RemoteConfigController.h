#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "services/RemoteConfigData.h"
#include "services/ZS_ConfigValues.h"

namespace engine {
class World;
}

namespace services {

class ZS_FirebaseEventManager;

/// How a finished fetch ended.
struct ZS_FetchTask {
    bool isCanceled = false;
    bool isFaulted = false;
    bool isCompleted = false;
};

/// The remotely tunable values. Not connected to a remote-configuration service: fetching does
/// nothing, so the asset's thresholds and the defaults of `configValues` stay in force. Made only
/// through std::make_shared (the queued apply step holds it weakly). Main thread only.
class ZS_RemoteConfigController : public std::enable_shared_from_this<ZS_RemoteConfigController> {
public:
    /// `configData` is the asset's record that the ad controller also reads. The event manager is
    /// taken from the service root.
    ZS_RemoteConfigController(engine::World& world, std::shared_ptr<RemoteConfigData> configData);

    ZS_ConfigValues configValues;
    /// Nothing sets or reads it.
    bool isInitialized = false;

    /// Does nothing; `completionHandler` is never called.
    void FetchDataConfig(const std::function<void(bool)>& completionHandler);
    void FetchFireBase() {}
    /// Queues, on the main-thread dispatcher, the parse of the five integer keys into the shared
    /// record; the rating level also goes to `rateLevelListener`.
    void UpdateData(bool isSuccess);
    /// Reports 0, whatever the key: there is no value source behind the controller.
    void TryParseIntData(bool isSuccess, std::string_view keyConfig, std::string_view defaultData,
                         const std::function<void(int)>& onComplete) const;
    /// Reports 0.0 in the same way.
    void TryParseFloatData(bool isSuccess, std::string_view keyConfig, std::string_view defaultData,
                           const std::function<void(float)>& onComplete) const;
    /// One debug line: "Fetch canceled.", else "Fetch encountered an error.", else
    /// "Fetch completed successfully!".
    void FetchComplete(const ZS_FetchTask& fetchTask) const;

    /// Where the applied rating level also goes: the game installs its level manager's at start-up.
    static inline std::function<void(int)> rateLevelListener;

private:
    static constexpr const char* KEYNAME_CONFIG_INTER_TIMESTEP = "inter_frequency";
    static constexpr const char* KEYNAME_CONFIG_VIDEO_INTER_TIMESTEP = "inter_video_frequency";
    static constexpr const char* KEYNAME_CONFIG_LEVEL_START_INTER = "first_time_show_inter_level";
    static constexpr const char* KEYNAME_CONFIG_SECOND_START_INTER = "first_time_show_inter_second";
    static constexpr const char* KEYNAME_CONFIG_LEVEL_START_RATE = "first_time_show_rate_level";
    static constexpr const char* KEYNAME_CONFIG_MESSAGE_UPDATE_VERSION = "message_update_version";
    static constexpr const char* KEYNAME_CONFIG_VALUES = "config_values";

    void InitFirebase();
    void ApplyFetched(bool isSuccess);

    engine::World& world;
    std::shared_ptr<RemoteConfigData> remoteConfigData;
    std::shared_ptr<const ZS_FirebaseEventManager> firebaseEvent;
};

}  // namespace services
