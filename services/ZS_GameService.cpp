#include "services/ZS_GameService.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/GameConfigCodec.h"
#include "services/KeepFirstInstance.h"
#include "services/ZS_AdsController.h"
#include "services/ZS_FirebaseEventManager.h"
#include "services/ZS_RemoteConfigController.h"

namespace services {

ZS_GameService::ZS_GameService() = default;
ZS_GameService::~ZS_GameService() = default;

std::shared_ptr<ZS_FirebaseEventManager> ZS_GameService::Events() {
    return instance ? instance->_firebaseEvent : nullptr;
}

void ZS_GameService::Awake() {
    KeepFirstInstance(instance, *this);
}

void ZS_GameService::Start() {
    // A later root removes itself when created; it must not start services of its own meanwhile.
    if (instance != this) return;
    if (!gameConfig) {
        // Without its asset the root runs on the records' defaults rather than not at all.
        engine::Log::Error(
            "ZS_GameService on '{}': no gameConfig assigned; the default configuration is used",
            Owner().Name());
        gameConfig = std::make_shared<ZS_GameConfigAsset>();
    }
    engine::Log::SetEnabled(gameConfig->adsConfig.enableTestID);
    _firebaseEvent = std::make_shared<ZS_FirebaseEventManager>();
    // The controllers share the asset's records, so that a value applied remotely is paced with at once.
    std::shared_ptr<RemoteConfigData> remote(gameConfig, &gameConfig->remoteConfig);
    std::shared_ptr<AdsConfigData> ads(gameConfig, &gameConfig->adsConfig);
    _configController = std::make_shared<ZS_RemoteConfigController>(GetWorld(), remote);
    _adsController = std::make_unique<ZS_AdsController>(GetWorld(), ads, remote);
    _adsController->ShowBanner();
}

void ZS_GameService::Reflect(engine::TypeBuilder<ZS_GameService>& type) {
    type.Field("gameConfig", &ZS_GameService::gameConfig);
}

}  // namespace services
