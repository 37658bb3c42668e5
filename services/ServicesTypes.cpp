/*
 * Makes the service layer's types known to the reflection registry under fixed names. Plain data
 * goes in through RegisterRecord and components through Register. A new record or component of
 * this layer needs its own line here as well as a Reflect method.
 */
#include "services/ServicesTypes.h"

#include "engine/assets/Reflection.h"
#include "services/CheckUpdateController.h"
#include "services/UpdateMessageController.h"
#include "services/UpdateMessageData.h"
#include "services/ZS_CrossController.h"
#include "services/ZS_FacebookManager.h"
#include "services/ZS_GameConfigAsset.h"
#include "services/ZS_GameService.h"
#include "services/ZS_MainThreadDispatcher.h"
#include "services/ZS_ServiceGDPR.h"
#include "services/ZS_VideoLoadingPopup.h"

namespace services {

void RegisterServicesTypes(engine::Reflection& types) {
    // Records that others hold come before their holders: AdsConfigID before AdsConfigData,
    // ServiceCrossProduct before CrossPromotionConfigData.
    types.RegisterRecord<AdsConfigID>("AdsConfigID");
    types.RegisterRecord<AdsConfigData>("AdsConfigData");
    types.RegisterRecord<RemoteConfigData>("RemoteConfigData");
    types.RegisterRecord<ServiceCrossProduct>("ServiceCrossProduct");
    types.RegisterRecord<CrossPromotionConfigData>("CrossPromotionConfigData");
    // The configuration codec looks this type up to report records its document lacks;
    // unregistered, that report is silently skipped.
    types.RegisterRecord<ZS_GameConfigAsset>("ZS_GameConfigAsset");
    types.RegisterRecord<UpdateMessageData>("UpdateMessageData");

    types.Register<ZS_GameService>("ZS_GameService");
    types.Register<ZS_FacebookManager>("ZS_FacebookManager");
    types.Register<ZS_MainThreadDispatcher>("ZS_MainThreadDispatcher");
    types.Register<ZS_VideoLoadingPopup>("ZS_VideoLoadingPopup");
    types.Register<ZS_ServiceGDPR>("ZS_ServiceGDPR");
    types.Register<CheckUpdateController>("CheckUpdateController");
    types.Register<UpdateMessageController>("UpdateMessageController");
    types.Register<ZS_CrossController>("ZS_CrossController");
}

}  // namespace services
