#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"

namespace game {

class Level;
class ManagerUI;
struct PowerUp;
enum class PowerUpKind;

/// The runner. It rides on the level's anchor, which carries it along the track; it only moves up
/// and down relative to the anchor: holding the pointer climbs (placing one stair at most every
/// stairTimeStep), letting go falls until it lands on ground tagged "land". Trigger volumes give
/// stairs, coins and power-ups, knock it back (walls), speed the game up, force a fall, and end the
/// level (bonus steps). Distances and speeds are in the anchor's local units; times are game-clock
/// seconds.
class Player : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Player>& type);

    /// The stair block placed while climbing (tagged "playerstair").
    std::shared_ptr<const engine::ObjectTemplate> objStair;
    /// The magnet's attraction volume, hidden while no magnet runs.
    engine::Ref<engine::Object> objMagnetController;
    /// The animation controller of the current skin model.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<Level> level;
    engine::Ref<ManagerUI> managerUI;
    /// Vertical speed added to the local position every frame.
    glm::vec3 velocity{0};
    /// The resting place on the anchor.
    glm::vec3 initialLocalPosition{0};
    int jumpSpeed = 3000;
    int fallSpeed = 4000;
    double nextTimeStair = 0;
    float stairTimeStep = 0.05f;
    double lastTimeWall = 0;
    double nextTimeFall = std::numeric_limits<double>::max();
    bool jumpable = true;
    bool isStarted = false;
    /// The "through" power-up runs: walls do nothing.
    bool isThrough = false;

    /// Seconds the wall knock-back takes each way.
    static constexpr float knockBackTime = 0.8f;
    /// Seconds the runner still rises after its last climbing step.
    static constexpr float fallDelay = 0.1f;
    /// Asset prefix of the skin models, followed by the skin id.
    static constexpr const char* skinPath = "Characters/skin_";

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    /// Moves the runner by its velocity and tells the animator whether it rises ("isClimb").
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    /// Replaces the visible character with "Characters/skin_<skinId>" (skin 1 when that fails).
    void ChangeSkinCharacter(int skinId);
    /// The start animation, once.
    void OnStart();
    /// Every physics step: climbs while the pointer is held, then falls once the deadline passed.
    void UpdateVelocity();
    void OnJump();
    void SpawnStair();
    void OnFall();
    /// Resumes the anchor's track unless the level has ended.
    void ContinueMove();
    void EnableJump();
    void OnItemTrigger(engine::Collider& other);
    /// A power-up picked up: what it does starts, and its HUD timer starts (or runs longer) for its
    /// stored duration; the timer's end stops it again.
    void StartPowerUp(const PowerUp& power);
    void OnWallTrigger();
    /// Arrival on the end: credits the bonus, opens the win screen, hops onto the step.
    void OnEndPosition(engine::Transform& other);

private:
    /// The game clock; inside a physics step, the step's own time.
    double Now() const;
    void SetAnimatorBool(const char* name, bool value);
    void Land();
    /// The end volume qualifies for a rest (not rising, or no stairs left).
    bool CanRestOnEnd() const;
    /// Switches on or off what `kind` does while it runs; `player` or `ui` may be gone.
    static void SetPowerUpRunning(PowerUpKind kind, Player* player, ManagerUI* ui, bool running);
};

}  // namespace game
