#pragma once

#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/run/CameraConfig.h"
#include "game/run/CameraState.h"

namespace game {

/// Places the main camera within its rig for one of the views; a change of view glides in
/// viewChangeSeconds of unscaled time, whatever the game's time scale.
class CameraAnimation : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CameraAnimation>& type);

    static constexpr float viewChangeSeconds = 0.3f;

    /// The view shown; its scene value is the view at start.
    CameraState currentState = CameraState::play;
    /// One pose per view, indexed by the state's value.
    std::vector<CameraConfig> cameraConfigs;
    engine::Ref<engine::Camera> m_camera;

    void Start() override;

    void SwitchCameraState(CameraState state);
    /// Glides the camera to the pose. A running change is not stopped by a new one.
    void StartCameraAnimation(const CameraConfig& config);
};

}  // namespace game
