/*
 * Runs one level from the first tap to its end. A tween carries the anchor along the track while
 * Update watches for a fall and, after a win, aims the camera. Pick-ups, placed stairs and walls
 * change the stock through SetStock, which keeps the exact value, the whole count and the HUD
 * together. A loss by falling or at a wall goes through LoseRunner to OnLose; a finish goes
 * through OnEndLevel and a camera turn to StartFlyAround.
 */
#include "game/run/Level.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/run/Const.h"
#include "game/run/LevelGround.h"
#include "game/run/LevelManager.h"
#include "game/run/Player.h"
#include "game/run/Tag.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/SoundManager.h"

namespace game {

namespace {

constexpr float cameraTurnSeconds = 1;
// Time for one pass along the camera path; the yoyo loop takes as long again to come back.
constexpr float flyAroundSeconds = 5;

// Switches off the label's parent, so whatever else sits under that parent disappears with the
// number.
void HideStairCounter(ManagerUI* ui) {
    if (!ui || !ui->textStairCount) return;
    if (engine::Transform* parent = ui->textStairCount->GetTransform().Parent())
        parent->Owner().SetActive(false);
}

}  // namespace

void Level::Awake() {
    instance = this;
    m_camera = engine::Camera::Main(GetWorld());
}

void Level::Start() {
    // LoadMap fills currentLevelName after it has instantiated this level, so an Awake run during
    // that call would still see the older name.
    if (LevelManager::instance && LevelManager::instance->currentLevelName == "1") {
        currentStairCount = firstLevelStairs;
        stairCount = static_cast<int>(firstLevelStairs);
    }
    // Without a child under the anchor playerTransform stays unset, which turns off both the fall
    // check and the fly-around.
    if (target && target->ChildCount() > 0) playerTransform = target->GetChild(0);
    managerUI = ManagerUI::instance;
    if (managerUI) managerUI->UpdateTextStair(stairCount);
    if (player) player->ChangeSkinCharacter(GameData::usedSkinId());
}

void Level::Update() {
    if (isLevelStart && !isLevelEnd && lowestGround && playerTransform) {
        float y = playerTransform->Position().y;
        // With the lowest ground top at 0 the level is lost below y = -20. The loss sets
        // isLevelEnd, so the check does not fire again on the next frame.
        if (y < *lowestGround - fallLossDepth) {
            engine::Log::Warning(fmt::format("{} (y {:.1f}, lowest ground {:.1f}): level lost",
                                             fallLossWarning, y, *lowestGround));
            LoseRunner();
        }
    }
    if (lookAtCamera && m_camera && playerTransform)
        m_camera->GetTransform().LookAt(playerTransform->Position());
}

void Level::OnStartLevel() {
    isLevelStart = true;
    lowestGround = LowestGround(*this);
    GetWorld().SetTimeScale(1);
    if (player) player->OnStart();
    StartMoving();
    if (LevelManager::instance) LevelManager::instance->LogEventStartLevel();
}

void Level::StartMoving() {
    if (!target) return;
    // A path tween left from an earlier call would go on moving the same anchor alongside the new
    // one.
    GetWorld().Tweens().Kill(*target);
    std::vector<glm::vec3> path = ConvertListPointsToPath();
    if (path.empty()) {
        engine::Log::Error("Level: the track has no points; the runner stays where it is");
        return;
    }
    target->SetPosition(path.front());
    engine::PathOptions options;
    options.resolution = 5;
    options.lockPosition = engine::AxisLock::Y;
    options.lockRotation = engine::AxisLock::X | engine::AxisLock::Z;
    // Linear easing spreads the progress evenly over duration, which GetDuration derives from the
    // track length and the runner's speed.
    GetWorld().Tweens().Path(*target, std::move(path), duration, options).SetEase(engine::Ease::Linear);
}

std::vector<glm::vec3> Level::ConvertListPointsToPath() const {
    std::vector<glm::vec3> path;
    if (!target) return path;
    // The track gives only x and z: with the anchor at height 1, a point at (3, 7, 12) becomes (3,
    // 1, 12). Null points are left out.
    float height = target->Position().y;
    for (const auto& point : points) {
        if (!point) continue;
        glm::vec3 p = point->Position();
        path.emplace_back(p.x, height, p.z);
    }
    return path;
}

void Level::SetStock(float stock) {
    currentStairCount = stock;
    // The fraction stays in currentStairCount: with a stairStep of 1.5, two blocks from empty give
    // 1.5 and then 3, shown as 1 and 3.
    stairCount = std::max(0, static_cast<int>(std::trunc(stock)));
    if (managerUI) managerUI->UpdateTextStair(stairCount);
}

void Level::IncreaseStair() {
    SetStock(currentStairCount + stairStep);
    // The text gets 1 for each block, whatever stairStep is.
    if (managerUI) managerUI->ShowFloatingText(1);
    SoundManager::Play(SoundEffect::stairPickedUp);
}

void Level::ReduceStairCount() {
    SetStock(currentStairCount - 1);
    SoundManager::Play(SoundEffect::stairPlaced);
}

void Level::ReduceStair() {
    if (stairCount > 0) {
        int before = stairCount;
        // Halves the exact stock but reports the loss in whole stairs: 5 becomes 2.5, the counter
        // shows 2 and the red text 3. From 1.5 it falls to 0.75, which is no whole stair, so the
        // next wall loses the level.
        SetStock(currentStairCount / 2);
        if (managerUI) managerUI->ShowRedFloatingText(before - stairCount);
        SoundManager::Play(SoundEffect::stairsLost);
        return;
    }
    LoseRunner();
}

void Level::LoseRunner() {
    // From here on the runner lands on nothing; the camera stays behind.
    if (player)
        if (auto* box = player->Owner().GetComponent<engine::BoxCollider>()) box->SetTrigger(true);
    if (!m_camera) m_camera = engine::Camera::Main(GetWorld());
    // Detached from its parent, the camera no longer follows the parent's movement.
    if (m_camera) m_camera->GetTransform().SetParent(nullptr, true);
    OnLose();
}

void Level::IncreaseCoin() {
    if (managerUI) managerUI->IncreaseCoin();
    SoundManager::Play(SoundEffect::coin);
}

void Level::OnLose() {
    // Besides stopping the fall check, this makes a later OnEndLevel return at once, so a lost
    // level cannot turn into a win.
    isLevelEnd = true;
    CancelInvoke();
    if (target) GetWorld().Tweens().Pause(*target);
    if (managerUI) managerUI->OnLose();
    HideStairCounter(managerUI.Get());
    SoundManager::Play(SoundEffect::levelLost);
}

void Level::OnEndLevel() {
    if (isLevelEnd) return;
    ClearAllObjects(Tag::playerstair);
    HideStairCounter(managerUI.Get());
    if (!m_camera) m_camera = engine::Camera::Main(GetWorld());
    if (!m_camera || !playerTransform) return;
    engine::Transform& camera = m_camera->GetTransform();
    glm::quat look = engine::LookRotation(playerTransform->Position() - camera.Position(), {0, 1, 0});
    // The level may be destroyed during the second the turn takes, so the callback holds a Ref and
    // checks it instead of capturing a bare this.
    GetWorld().Tweens().Rotate(camera, look, cameraTurnSeconds).OnComplete([self = engine::Ref<Level>(this)] {
        if (self) self->StartFlyAround();
    });
}

void Level::StartFlyAround() {
    GetCameraPath();
    // The tween moves the camera's parent, leaving the camera's own rotation to Update. Without
    // path points or a parent the camera stays in place, but the win effect below still appears.
    if (m_camera && !listPointsCamera.empty())
        if (engine::Transform* rig = m_camera->GetTransform().Parent()) {
            engine::PathOptions options;
            options.resolution = 10;
            GetWorld()
                .Tweens()
                .Path(*rig, listPointsCamera, flyAroundSeconds, options)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::Linear);
        }
    // Set only after the turn has finished; earlier, the LookAt in Update would override the
    // rotation tween on each frame.
    lookAtCamera = true;
    if (winFz) winFz->SetActive(true);
}

void Level::ClearAllObjects(std::string_view tag) {
    // Destroy waits until the end of the frame, so the raw pointers in the list stay valid
    // throughout the loop.
    for (engine::Object* o : GetWorld().FindObjectsWithTag(tag)) GetWorld().Destroy(*o);
}

void Level::GetCameraPath() {
    for (const auto& point : cameraPath)
        if (point) listPointsCamera.push_back(point->Position());
}

void Level::ChangeSkinCharacter(int skinId) {
    if (player) player->ChangeSkinCharacter(skinId);
}

void Level::GetPoints() {
    // Clearing first lets the authoring step be repeated without doubling the track.
    points.clear();
    for (const auto& way : ways)
        if (way)
            for (const auto& point : way->listPoints) points.push_back(point);
    GetDuration();
}

void Level::GetDuration() {
    float distance = 0;
    // Adds up straight segments: points at (0, 0, 0), (0, 0, 30) and (40, 0, 30) give 30 + 40 =
    // 70. An empty or single-point track gives 0.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i - 1] && points[i])
            distance += glm::distance(points[i - 1]->Position(), points[i]->Position());
    engine::Log::Info("distance: {}", distance);
    duration = distance / Const::playerMovingSpeed;
}

void Level::Reflect(engine::TypeBuilder<Level>& type) {
    // These are the authored fields; run state such as the stock and the start and end flags is
    // not registered.
    type.Field("player", &Level::player)
        .Field("winFz", &Level::winFz)
        .Field("target", &Level::target)
        .Field("duration", &Level::duration)
        .Field("ways", &Level::ways)
        .Field("points", &Level::points)
        .Field("cameraPath", &Level::cameraPath)
        .Field("stairStep", &Level::stairStep);
}

}  // namespace game
