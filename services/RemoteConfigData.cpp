/*
 * Registers the ad pacing and rating thresholds by name, so that a document can override them one
 * at a time. A name left out keeps the default set in the struct.
 */
#include "services/RemoteConfigData.h"

#include "engine/assets/Reflection.h"

namespace services {

void RemoteConfigData::Reflect(engine::TypeBuilder<RemoteConfigData>& type) {
    type.Field("interTimestep", &RemoteConfigData::interTimestep)
        .Field("interVideoTimestep", &RemoteConfigData::interVideoTimestep)
        .Field("interFirstShowSecond", &RemoteConfigData::interFirstShowSecond)
        .Field("interFirstShowLevel", &RemoteConfigData::interFirstShowLevel)
        .Field("rateFirstShowLevel", &RemoteConfigData::rateFirstShowLevel)
        .Field("bannerEnable", &RemoteConfigData::bannerEnable);
}

}  // namespace services
