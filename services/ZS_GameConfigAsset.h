#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "services/AdsConfigData.h"
#include "services/CrossPromotionConfigData.h"
#include "services/RemoteConfigData.h"

namespace services {

/// The service layer's configuration, a JSON asset (assets/Services/GameConfig.json) read by field
/// names. Scene fields name it as `{"asset": "Services/GameConfig"}`; every copy of one scene file
/// shares one instance.
struct ZS_GameConfigAsset {
    AdsConfigData adsConfig;
    RemoteConfigData remoteConfig;
    CrossPromotionConfigData crossPromotionConfigData;
    static void Reflect(engine::TypeBuilder<ZS_GameConfigAsset>& type);
};

}  // namespace services
