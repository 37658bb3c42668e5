#pragma once

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Transform;
class World;
}  // namespace engine

namespace channel {

/// The loading indicator of the SDK test screens: OnShow opens the panel (its first child) and
/// spins the icon (the panel's first child's first child) until OnHide, or until `timeout` seconds
/// after the last OnShow.
class LoadingController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LoadingController>& type);

    /// The indicator of the loaded scenes: the one found before while it lives, else the first active
    /// one (none without).
    static LoadingController* instance(engine::World& world);

    engine::Ref<engine::Object> objLoadingPanel;
    engine::Ref<engine::Transform> objLoadingIcon;
    /// Degrees per frame.
    float rotateSpeed = 2.0f;
    /// Seconds of scaled time.
    float timeout = 20.0f;

    void Awake() override;
    void Update() override;

    void OnShow();
    void OnHide();

private:
    static inline engine::Ref<LoadingController> _instance;
};

}  // namespace channel
