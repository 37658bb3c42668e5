/*
 * Turns a view into a camera pose: SwitchCameraState records the view and looks up its pose, and
 * StartCameraAnimation starts the tweens towards it.
 */
#include "game/run/CameraAnimation.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace game {

void CameraAnimation::Start() {
    // The camera has to be found first, since StartCameraAnimation does nothing without one. A
    // view requested before Start is kept in currentState and applied here.
    m_camera = engine::Camera::Main(GetWorld());
    SwitchCameraState(currentState);
}

void CameraAnimation::SwitchCameraState(CameraState state) {
    currentState = state;
    auto index = static_cast<std::size_t>(state);
    // The unsigned index also turns a negative state into a huge number, so this one test covers
    // both ends.
    if (index >= cameraConfigs.size()) {
        engine::Log::Error("CameraAnimation: no camera pose for view {}", static_cast<int>(state));
        return;
    }
    StartCameraAnimation(cameraConfigs[index]);
}

void CameraAnimation::StartCameraAnimation(const CameraConfig& config) {
    if (!m_camera) return;
    engine::Transform& camera = m_camera->GetTransform();
    auto& tweens = GetWorld().Tweens();
    // Both tweens share duration and easing, so position and rotation arrive together.
    tweens.MoveLocal(camera, config.position, viewChangeSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled(true);
    tweens.LocalRotate(camera, engine::EulerToQuat(config.rotation), viewChangeSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled(true);
}

void CameraAnimation::Reflect(engine::TypeBuilder<CameraAnimation>& type) {
    type.Enum<CameraState>({{"play", CameraState::play},
                            {"character", CameraState::character},
                            {"background", CameraState::background}});
    type.Field("currentState", &CameraAnimation::currentState)
        .Field("cameraConfigs", &CameraAnimation::cameraConfigs);
}

}  // namespace game
