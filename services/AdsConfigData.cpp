/*
 * Registers the ad configuration's fields by name, so that a configuration document can fill them.
 * The ad unit fields are AdsConfigID records, each with its own registered fields, so they nest in
 * the document.
 */
#include "services/AdsConfigData.h"

#include "engine/assets/Reflection.h"

namespace services {

void AdsConfigData::Reflect(engine::TypeBuilder<AdsConfigData>& type) {
    type.Field("enableTestID", &AdsConfigData::enableTestID)
        .Field("bannerBackgroundColor", &AdsConfigData::bannerBackgroundColor)
        .Field("admobAppID", &AdsConfigData::admobAppID)
        .Field("bannerId", &AdsConfigData::bannerId)
        .Field("interId", &AdsConfigData::interId)
        .Field("rewardedId", &AdsConfigData::rewardedId)
        .Field("rewardedInterId", &AdsConfigData::rewardedInterId)
        .Field("nativeId", &AdsConfigData::nativeId);
}

}  // namespace services
