#pragma once

#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/ZS_GameConfigAsset.h"

namespace services {

class ZS_AdsControllerBase;
class ZS_FirebaseEventManager;
class ZS_RemoteConfigController;

/// The root of the service layer, on an object that survives scene loads; the first root wins and a
/// later one removes its own object.
///
/// Start-up step (Start), in this order: the debug log is switched on or off from
/// `gameConfig->adsConfig.enableTestID`; the event manager is created; then the remote-configuration
/// controller and the ad controller, both of which take the event manager through `instance`; then
/// the banner is asked for. The three services are null until then.
class ZS_GameService : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ZS_GameService>& type);

    static inline engine::Ref<ZS_GameService> instance;

    /// The configuration asset, named in the scene as {"asset": "Services/GameConfig"}.
    std::shared_ptr<ZS_GameConfigAsset> gameConfig;

    ZS_AdsControllerBase* adsController() const { return _adsController.get(); }
    const std::shared_ptr<ZS_FirebaseEventManager>& firebaseEvent() const { return _firebaseEvent; }
    ZS_RemoteConfigController* configController() const { return _configController.get(); }

    /// The live root's event manager; null before its start-up step.
    static std::shared_ptr<ZS_FirebaseEventManager> Events();

    ZS_GameService();
    ~ZS_GameService() override;

    void Awake() override;
    void Start() override;

private:
    std::unique_ptr<ZS_AdsControllerBase> _adsController;
    std::shared_ptr<ZS_FirebaseEventManager> _firebaseEvent;
    std::shared_ptr<ZS_RemoteConfigController> _configController;
};

}  // namespace services
