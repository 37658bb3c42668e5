#pragma once

namespace game {

/// The views of the camera rig: behind the runner, close on the character (skin shop), the sky
/// (background shop). The value indexes CameraAnimation::cameraConfigs.
enum class CameraState { play = 0, character = 1, background = 2 };

}  // namespace game
