#include "services/ServicesTypes.h"

#include "engine/assets/Reflection.h"
#include "services/GameConfigCodec.h"
#include "services/ZS_FacebookManager.h"
#include "services/ZS_GameService.h"
#include "services/ZS_MainThreadDispatcher.h"
#include "services/ZS_ServiceGDPR.h"
#include "services/ZS_VideoLoadingPopup.h"

namespace services {

void RegisterServicesTypes(engine::Reflection& types) {
    // Records first: the records and components that hold them find them by type.
    types.RegisterRecord<AdsConfigID>("AdsConfigID")
        .Field("androidID", &AdsConfigID::androidID)
        .Field("iosID", &AdsConfigID::iosID);
    types.RegisterRecord<AdsConfigData>("AdsConfigData")
        .Field("enableTestID", &AdsConfigData::enableTestID)
        .Field("bannerBackgroundColor", &AdsConfigData::bannerBackgroundColor)
        .Field("admobAppID", &AdsConfigData::admobAppID)
        .Field("bannerId", &AdsConfigData::bannerId)
        .Field("interId", &AdsConfigData::interId)
        .Field("rewardedId", &AdsConfigData::rewardedId)
        .Field("rewardedInterId", &AdsConfigData::rewardedInterId)
        .Field("nativeId", &AdsConfigData::nativeId);
    types.RegisterRecord<RemoteConfigData>("RemoteConfigData")
        .Field("interTimestep", &RemoteConfigData::interTimestep)
        .Field("interVideoTimestep", &RemoteConfigData::interVideoTimestep)
        .Field("interFirstShowSecond", &RemoteConfigData::interFirstShowSecond)
        .Field("interFirstShowLevel", &RemoteConfigData::interFirstShowLevel)
        .Field("rateFirstShowLevel", &RemoteConfigData::rateFirstShowLevel)
        .Field("bannerEnable", &RemoteConfigData::bannerEnable);
    types.RegisterRecord<ServiceCrossProduct>("ServiceCrossProduct")
        .Field("productName", &ServiceCrossProduct::productName)
        .Field("productID", &ServiceCrossProduct::productID)
        .Field("videoClip", &ServiceCrossProduct::videoClip);
    types.RegisterRecord<CrossPromotionConfigData>("CrossPromotionConfigData")
        .Field("crossProducts", &CrossPromotionConfigData::crossProducts);
    types.RegisterRecord<ZS_GameConfigAsset>("ZS_GameConfigAsset")
        .Field("adsConfig", &ZS_GameConfigAsset::adsConfig)
        .Field("remoteConfig", &ZS_GameConfigAsset::remoteConfig)
        .Field("crossPromotionConfigData", &ZS_GameConfigAsset::crossPromotionConfigData);

    types.Register<ZS_GameService>("ZS_GameService").Field("gameConfig", &ZS_GameService::gameConfig);
    types.Register<ZS_FacebookManager>("ZS_FacebookManager");
    types.Register<ZS_MainThreadDispatcher>("ZS_MainThreadDispatcher");
    types.Register<ZS_VideoLoadingPopup>("ZS_VideoLoadingPopup")
        .Field("txtTitle", &ZS_VideoLoadingPopup::txtTitle);
    types.Register<ZS_ServiceGDPR>("ZS_ServiceGDPR")
        .Field("objGDPR", &ZS_ServiceGDPR::objGDPR)
        .Field("imgCheck", &ZS_ServiceGDPR::imgCheck)
        .Field("imageChecked", &ZS_ServiceGDPR::imageChecked)
        .Field("btnAccept", &ZS_ServiceGDPR::btnAccept)
        .Field("btnOK", &ZS_ServiceGDPR::btnOK)
        .Field("txtTitle", &ZS_ServiceGDPR::txtTitle)
        .Field("txtMessage", &ZS_ServiceGDPR::txtMessage)
        .Handler("OnAcceptTapped", &ZS_ServiceGDPR::OnAcceptTapped)
        .Handler("OnOkTapped", &ZS_ServiceGDPR::OnOkTapped);
}

}  // namespace services
