#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/run/Way.h"

namespace game {

class ManagerUI;
class Player;

/// The root of every level asset: the track, the runner's anchor that travels it, the stair stock,
/// and the end of the level (lost at a wall, or the fly-around after a win).
///
/// Invariant: after every change of the stock, stairCount is currentStairCount truncated toward zero
/// and at least 0, and the HUD's stair counter shows it.
class Level : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Level>& type);

    /// The runner.
    engine::Ref<Player> player;
    /// Win effect, hidden until the fly-around starts.
    engine::Ref<engine::Object> winFz;
    /// The anchor that travels the track; its first child is the runner.
    engine::Ref<engine::Transform> target;
    /// Seconds the anchor takes for the whole track (GetPoints computes it when authoring).
    float duration = 40;
    bool isLevelEnd = false;
    /// The camera turns toward the runner every frame.
    bool lookAtCamera = false;
    std::vector<engine::Ref<Way>> ways;
    /// Every track point in order: the points of the first way, then of the second, ...
    std::vector<engine::Ref<engine::Transform>> points;
    /// Points of the camera's fly-around after a win.
    std::vector<engine::Ref<engine::Transform>> cameraPath;
    /// World positions of cameraPath, collected when the fly-around starts.
    std::vector<glm::vec3> listPointsCamera;
    /// Stairs one picked-up stair block adds; the level manager sets it from its table.
    float stairStep = 1.5f;
    /// The exact stock, which may hold a fraction.
    float currentStairCount = 0;
    /// Whole stairs available.
    int stairCount = 0;
    engine::Ref<ManagerUI> managerUI;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::Transform> playerTransform;
    bool isLevelStart = false;
    /// Coin multiplier of the bonus step the runner came to rest on; 0 until then (and for a rest on
    /// an end volume without a step).
    int restStepValue = 0;
    /// The top of the lowest ground of the track, taken when the run starts; none for a level
    /// without ground.
    std::optional<float> lowestGround;

    /// A runner this far below the lowest ground has fallen off the track for good: nothing is left
    /// to land on, so the level counts as lost.
    static constexpr float fallLossDepth = 20;
    /// How the warning of a loss by falling begins.
    static constexpr std::string_view fallLossWarning = "runner fell below the track";
    /// The stock of the very first level a player plays (shown level "1"); every other starts empty.
    static constexpr float firstLevelStairs = 10;

    /// The level of the current scene; set when it is created.
    static inline engine::Ref<Level> instance;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// The first tap: the run starts and the anchor moves.
    void OnStartLevel();
    void StartMoving();
    /// World positions of points at the anchor's height; empty when there are no points.
    std::vector<glm::vec3> ConvertListPointsToPath() const;

    bool HasStair() const { return stairCount > 0; }
    int GetStairCount() const { return stairCount; }
    /// A stair block was picked up.
    void IncreaseStair();
    /// One stair was placed while climbing.
    void ReduceStairCount();
    /// A wall without protection: the stock halves, or with no whole stair left the level is lost.
    void ReduceStair();
    /// A coin was picked up.
    void IncreaseCoin();
    void OnLose();
    /// The runner came to rest on the end: clears the placed stairs and starts the fly-around.
    /// Does nothing once the level has ended.
    void OnEndLevel();
    /// Destroys every active object carrying `tag` at the end of the frame.
    void ClearAllObjects(std::string_view tag);
    void GetCameraPath();
    void ChangeStairStep(float value) { stairStep = value; }
    void ChangeSkinCharacter(int skinId);

    /// Authoring: points := the points of every way, in order; then GetDuration().
    void GetPoints();
    /// Authoring: duration := track length / Const::playerMovingSpeed.
    void GetDuration();

private:
    /// Keeps stairCount and the HUD in step with the stock.
    void SetStock(float stock);
    /// The runner is out: it lands on nothing from here on, the camera stays behind, the level is lost.
    void LoseRunner();
    void StartFlyAround();
};

}  // namespace game
