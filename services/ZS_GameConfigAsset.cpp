/*
 * Binds the three configuration records to the field names the JSON asset uses; renaming a string
 * here breaks existing assets.
 */
#include "services/ZS_GameConfigAsset.h"

#include "engine/assets/Reflection.h"

namespace services {

void ZS_GameConfigAsset::Reflect(engine::TypeBuilder<ZS_GameConfigAsset>& type) {
    type.Field("adsConfig", &ZS_GameConfigAsset::adsConfig)
        .Field("remoteConfig", &ZS_GameConfigAsset::remoteConfig)
        .Field("crossPromotionConfigData", &ZS_GameConfigAsset::crossPromotionConfigData);
}

}  // namespace services
