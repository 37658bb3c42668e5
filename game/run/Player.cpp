/*
 * Turns the held pointer, physics contacts and timers into the runner's vertical motion and the
 * outcome of a run. Each physics step UpdateVelocity chooses climbing or falling and writes
 * velocity, which LateUpdate adds to the local position; travel along the track is a tween on the
 * parent anchor, paused and resumed from here. Triggers feed the item, wall and end handling,
 * which share level, velocity, jumpable and the tweens on the runner's own transform. Once
 * isLevelEnd is set, climbing and triggers are refused.
 */
#include "game/run/Player.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/store/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "game/data/GameData.h"
#include "game/data/PowerUps.h"
#include "game/run/CharacterConfig.h"
#include "game/run/Const.h"
#include "game/run/EndStair.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/PowerTimer.h"
#include "game/run/Tag.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/ScaleAnimation.h"
#include "game/screens/SoundManager.h"
#include "services/ZS_FirebaseEventManager.h"
#include "services/ZS_GameService.h"

namespace game {

namespace {

constexpr float stairLifetime = 1.0f;
// Half of knockBackTime, so the runner can climb out of a wall knock before it has finished.
constexpr float jumpBackDelay = 0.4f;
constexpr float winHopHeight = 1.0f;
constexpr float winHopSeconds = 0.5f;

}  // namespace

void Player::Awake() {
    rigidbody = GetComponent<engine::Rigidbody>();
    // Recorded before anything moves the runner; knock-backs and falls bring x and z back to it.
    initialLocalPosition = GetTransform().LocalPosition();
}

void Player::Start() {
    level = Level::instance;
    managerUI = ManagerUI::instance;
}

void Player::FixedUpdate() {
    UpdateVelocity();
}

void Player::LateUpdate() {
    engine::Transform& t = GetTransform();
    // Scaled by frame time: climbing at the default 3000, a frame of 0.02 s moves the runner 60
    // local units.
    t.SetLocalPosition(t.LocalPosition() + velocity * GetWorld().GetTime().Delta());
    SetAnimatorBool(Const::animationParamNameIsClimb, velocity.y > 0);
}

double Player::Now() const {
    // Inside a physics step the game clock is the step's own time, so that stair cadences come out
    // in whole steps. Kept in double: after a day of play a float clock is coarser than a step.
    const engine::Time& time = GetWorld().GetTime();
    return time.inFixedStep ? time.fixedTime : time.time;
}

void Player::SetAnimatorBool(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

// Id 4 loads "Characters/skin_4"; a missing or empty template falls back to skin 1. If both fail,
// the runner is left without a model and with an empty animator, which SetAnimatorBool tolerates.
void Player::ChangeSkinCharacter(int skinId) {
    if (animator) {
        // The model is the runner's child that holds the controller, which may sit further down it.
        engine::Transform* model = &animator->GetTransform();
        while (model->Parent() && model->Parent() != &GetTransform()) model = model->Parent();
        // Destroys the runner's direct child, hence the whole old model and not just the part with
        // the animator. Relies on the animator sitting below the runner.
        GetWorld().Destroy(model->Owner());
    }
    animator = nullptr;
    auto& assets = GetWorld().Assets();
    auto skin = assets.Load<const engine::ObjectTemplate>(skinPath + std::to_string(skinId));
    if (!skin || skin->Nodes().empty())
        skin = assets.Load<const engine::ObjectTemplate>(std::string(skinPath) + "1");
    if (!skin || skin->Nodes().empty()) {
        engine::Log::Error("Player: no skin model for skin {}, nor for skin 1", skinId);
        return;
    }
    engine::Object& model = GetWorld().Instantiate(*skin, &GetTransform());
    model.GetTransform().SetAsFirstSibling();
    animator = model.GetComponentInChildren<engine::Animator>();
}

void Player::OnStart() {
    if (isStarted) return;
    SetAnimatorBool(Const::animationParamNameIsStart, true);
    isStarted = true;
}

void Player::UpdateVelocity() {
    // Climbing is tried first because a successful climb pushes the fall deadline ahead. When
    // OnJump refuses, for instance with no stairs left, the deadline runs out and the runner falls
    // although the pointer is still held.
    if (GetWorld().Input().PointerHeld()) OnJump();
    if (Now() > nextTimeFall) OnFall();
}

void Player::OnJump() {
    if (!jumpable || !level || !level->isLevelStart || level->isLevelEnd || !level->HasStair()) return;
    // Leaving rest lifts the vertical freeze that Land sets. The XOR is a toggle, so it must run
    // only on the first climbing step, and before velocity is overwritten below.
    if (velocity == glm::vec3(0) && rigidbody)
        rigidbody->constraints ^= engine::RigidbodyConstraints::FreezePositionY;
    // Climbing takes over from a knock-back or sideways return: their tweens and the delayed
    // EnableJump and ContinueMove calls are dropped, and the track resumes at once instead.
    GetWorld().Tweens().Kill(GetTransform());
    CancelInvoke();
    ContinueMove();
    // With a last climbing step at 10.0 s, the fall begins on the first physics step after 10.1 s.
    nextTimeFall = Now() + fallDelay;
    velocity = glm::vec3(0, static_cast<float>(jumpSpeed), 0);
    SpawnStair();
    SetAnimatorBool(Const::animationParamNameIsFall, false);
}

void Player::SpawnStair() {
    double now = Now();
    // Climbing goes on between stairs; only the placing waits. The next time counts from now, so
    // with steps of 0.02 s, stairs at least 0.05 s apart come every 0.06 s, with no catching up.
    if (now < nextTimeStair) return;
    if (objStair) {
        engine::Transform& t = GetTransform();
        engine::Object& stair = GetWorld().Instantiate(*objStair, nullptr, t.Position(), t.Rotation());
        GetWorld().Destroy(stair, stairLifetime);
    }
    if (level) level->ReduceStairCount();
    nextTimeStair = now + stairTimeStep;
}

void Player::OnFall() {
    // After a landing the deadline stays in the past, so this is called each step until the next
    // climb; the test makes those calls do nothing.
    if (velocity.y == 0) return;
    // Only the change from rising to falling starts the return tweens; later calls see a negative
    // velocity and do not restart them.
    if (velocity.y > 0) {
        // Undo a sideways shift a wall knock-back left behind.
        engine::Transform& t = GetTransform();
        glm::vec3 local = t.LocalPosition();
        if (local.x != initialLocalPosition.x)
            GetWorld().Tweens().MoveLocalX(t, initialLocalPosition.x, knockBackTime);
        if (local.z != initialLocalPosition.z)
            GetWorld().Tweens().MoveLocalZ(t, initialLocalPosition.z, knockBackTime);
    }
    velocity = glm::vec3(0, -static_cast<float>(fallSpeed), 0);
    SetAnimatorBool(Const::animationParamNameIsFall, true);
}

void Player::ContinueMove() {
    // A call delayed by a wall hit can arrive after the win and must not restart the paused track.
    if (!level || level->isLevelEnd) return;
    if (engine::Transform* anchor = GetTransform().Parent()) GetWorld().Tweens().Play(*anchor);
}

void Player::EnableJump() {
    jumpable = true;
}

void Player::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.CompareTag(Tag::land)) return;
    Land();
}

void Player::Land() {
    if (Now() > lastTimeWall) GetWorld().Tweens().Kill(GetTransform());
    // Tested before velocity is cleared. Unlike the toggle in OnJump, the OR leaves the freeze set
    // if it already was.
    if (velocity != glm::vec3(0) && rigidbody)
        rigidbody->constraints |= engine::RigidbodyConstraints::FreezePositionY;
    velocity = glm::vec3(0);
    SetAnimatorBool(Const::animationParamNameIsFall, false);
}

// Reads level without a test, so callers must check it first. While climbing with stairs left, the
// runner passes a step instead of resting on it.
bool Player::CanRestOnEnd() const {
    return velocity.y <= 0 || level->stairCount <= 0;
}

void Player::OnTriggerEnter(engine::Collider& other) {
    if (!level || level->isLevelEnd) return;
    engine::Object& volume = other.Owner();
    if (volume.CompareTag(Tag::end)) {
        auto* step = volume.GetComponent<EndStair>();
        // A step marked isMax ends the level even for a runner still climbing with stairs left.
        if (CanRestOnEnd() || (step && step->isMax)) {
            OnEndPosition(volume.GetTransform());
            return;
        }
    }
    // OnEndPosition sets the scale back to 1.
    if (volume.CompareTag(Tag::maxspeed)) GetWorld().SetTimeScale(2);
    OnItemTrigger(other);
    if (volume.CompareTag(Tag::wall)) OnWallTrigger();
    if (volume.CompareTag(Tag::gravityPoint)) {
        velocity = glm::vec3(0, -static_cast<float>(fallSpeed), 0);
        // The velocity already points down, so OnFall skips the sideways return and just sets the
        // fall animation.
        OnFall();
    }
}

// Catches a runner that entered an end volume while climbing and began to fall, or ran out of
// stairs, inside it.
void Player::OnTriggerStay(engine::Collider& other) {
    if (!level || level->isLevelEnd) return;
    if (other.Owner().CompareTag(Tag::end) && CanRestOnEnd()) OnEndPosition(other.Owner().GetTransform());
}

void Player::OnItemTrigger(engine::Collider& other) {
    engine::Object& item = other.Owner();
    if (item.CompareTag(Tag::stair)) {
        if (level) level->IncreaseStair();
    } else if (item.CompareTag(Tag::coin)) {
        if (level) level->IncreaseCoin();
    } else if (const PowerUp* power = FindPowerUp(item.Tag())) {
        StartPowerUp(*power);
    } else {
        // Walls, zones and other volumes leave here, so that only picked-up items are destroyed
        // below.
        return;
    }
    GetWorld().Destroy(item);
}

void Player::StartPowerUp(const PowerUp& power) {
    PowerUpKind kind = power.kind;
    SetPowerUpRunning(kind, this, managerUI.Get(), true);
    SoundManager::Play(SoundEffect::powerUp);
    PowerTimer* timer = managerUI ? managerUI->CellsOf(kind).timer.Get() : nullptr;
    if (!timer) return;
    timer->Owner().SetActive(true);
    // The references are tested on use because the runner, HUD or timer may be gone when the
    // countdown ends. A repeated pick-up replaces the earlier end action.
    timer->onCompletion = [self = engine::Ref<Player>(this), ui = managerUI,
                           timer = engine::Ref<PowerTimer>(timer), kind] {
        SetPowerUpRunning(kind, self.Get(), ui.Get(), false);
        if (timer) timer->Owner().SetActive(false);
    };
    timer->StartPower(GameData::powerUpDuration(kind));
}

// Static, with both pointers tested, so that a timer's end can still reset the HUD side after the
// runner is gone, or the reverse.
void Player::SetPowerUpRunning(PowerUpKind kind, Player* player, ManagerUI* ui, bool running) {
    switch (kind) {
        case PowerUpKind::magnet:
            if (player && player->objMagnetController) player->objMagnetController->SetActive(running);
            break;
        case PowerUpKind::x2:
            if (ui) ui->isX2Coin = running;
            break;
        case PowerUpKind::through:
            if (player) player->isThrough = running;
            if (ui && ui->animationShieldEffect) {
                // The shield pops up at once and shrinks away at the end.
                if (running)
                    ui->animationShieldEffect->Owner().SetActive(true);
                else
                    ui->animationShieldEffect->DoAnimation(false);
            }
            break;
    }
}

// Timeline of an undisturbed hit: climbing is allowed again at 0.4 s, the knock ends at 0.8 s, the
// track resumes at 1.2 s, and the return ends at 1.6 s, when the fall starts.
void Player::OnWallTrigger() {
    if (isThrough) return;
    if (level) level->ReduceStair();
    SetAnimatorBool(Const::animationParamNameIsFall, false);
    engine::Transform& t = GetTransform();
    // In world space: 2 units against the facing direction and 2 up.
    glm::vec3 knock = t.Position() - 2.0f * t.Forward() + 2.0f * t.Up();
    // In local space: the resting x and z, at the height of the hit.
    glm::vec3 home{initialLocalPosition.x, t.LocalPosition().y, initialLocalPosition.z};
    jumpable = false;
    // A second hit restarts the delay, so the first hit's call cannot cut it short.
    CancelInvoke("EnableJump");
    Invoke("EnableJump", jumpBackDelay, [this] { EnableJump(); });
    // The track goes on half the knock-back time after the knock ends. It is set going from here, not
    // from the knock's end, because a landing kills the knock tween: with no climb to resume the track
    // the runner would otherwise stand still for good.
    CancelInvoke("ContinueMove");
    Invoke("ContinueMove", knockBackTime * 1.5f, [this] { ContinueMove(); });
    auto& tweens = GetWorld().Tweens();
    if (engine::Transform* anchor = t.Parent()) tweens.Pause(*anchor);
    tweens.Move(t, knock, knockBackTime).OnComplete([self = engine::Ref<Player>(this), home] {
        // The level may have ended during the knock; the return and the fall must then not start.
        if (!self || !self->level || self->level->isLevelEnd) return;
        Player& p = *self;
        p.jumpable = true;
        p.SetAnimatorBool(Const::animationParamNameIsFall, true);
        p.GetWorld().Tweens().MoveLocal(p.GetTransform(), home, knockBackTime).OnComplete([self] {
            if (self && self->level && !self->level->isLevelEnd)
                self->velocity = glm::vec3(0, -static_cast<float>(self->fallSpeed), 0);
        });
    });
}

void Player::OnEndPosition(engine::Transform& other) {
    GetWorld().SetTimeScale(1);
    ManagerUI* ui = managerUI.Get();
    auto* step = other.Owner().GetComponent<EndStair>();
    if (step && level) level->restStepValue = step->value;
    // The level's coins and its win are saved together: one without the other would pay the level
    // twice or not at all.
    engine::Prefs::Transaction result;
    // Lives to the end of the method, so it also spans OnWin and OnEndLevel.
    if (step && ui) {
        // Multiplied before it is credited and logged: 30 coins on a step of value 3 become 90.
        ui->levelCoin = ui->levelCoin * step->value;
        ui->IncreaseCoin(ui->levelCoin, true);
        std::string map = LevelManager::instance ? LevelManager::instance->currentMapName : "";
        if (auto events = services::ZS_GameService::Events())
            events->LogEvent("completed_map_" + map, "level_coin", ui->GetLevelCoinEventValue(),
                             "stair_value", step->value);
    }
    if (ui) ui->OnWin();
    engine::Transform& t = GetTransform();
    auto& tweens = GetWorld().Tweens();
    if (engine::Transform* anchor = t.Parent()) tweens.Pause(*anchor);
    velocity = glm::vec3(0);
    float offset = CharacterConfig::defaultWinOffsetPositionY;
    if (auto* config = Owner().GetComponentInChildren<CharacterConfig>())
        offset = config->winOffsetPositionY;
    else
        engine::Log::Error(
            "Player: the skin model carries no CharacterConfig; resting at the default height");
    glm::vec3 at = other.Position();
    glm::vec3 goal{at.x, at.y + offset, at.z};
    SetAnimatorBool(Const::animationParamNameIsFall, true);
    // Halts a knock-back or return still acting on the runner, before the hop is created on the
    // same transform.
    tweens.Pause(t);
    tweens.Jump(t, goal, winHopHeight, 1, winHopSeconds).OnComplete([self = engine::Ref<Player>(this)] {
        if (self) self->SetAnimatorBool(Const::animationParamNameIsWin, true);
    });
    if (level) {
        level->OnEndLevel();
        // From here on OnJump, ContinueMove and the trigger handlers return early, so the end is
        // handled once.
        level->isLevelEnd = true;
    }
}

// Exposes tuning values and object links; velocity, deadlines and flags are run-time state.
void Player::Reflect(engine::TypeBuilder<Player>& type) {
    type.Field("objStair", &Player::objStair)
        .Field("objMagnetController", &Player::objMagnetController)
        .Field("jumpSpeed", &Player::jumpSpeed)
        .Field("fallSpeed", &Player::fallSpeed)
        .Field("stairTimeStep", &Player::stairTimeStep);
}

}  // namespace game
