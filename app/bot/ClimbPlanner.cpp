#include "app/bot/ClimbPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/GameData.h"
#include "game/data/PowerUps.h"
#include "game/run/Const.h"
#include "game/run/Level.h"
#include "game/run/Player.h"
#include "game/run/PowerTimer.h"
#include "game/run/Tag.h"
#include "game/run/UpDownCube.h"
#include "game/screens/ManagerUI.h"

namespace app {

namespace {

constexpr float lookAhead = 16;
constexpr float sampleStep = 0.1f;
/// Half the runner's footprint, with a little room.
constexpr float footprint = 0.45f;
/// Clearance over a wall top, and over higher ground.
constexpr float wallClearance = 0.25f;
constexpr float landClearance = 0.1f;
/// How far below the top of ground it stands on the runner may sink before it climbs out.
constexpr float landSink = 0.15f;
constexpr float fixedStep = 0.02f;
/// Seconds the runner still rises after its last climbing step, and between two placed stairs (the
/// 0.05 s cadence in whole physics steps).
constexpr float riseAfterRelease = 0.1f;
constexpr float secondsPerStair = 0.06f;
/// The bonus staircase: climbing starts this far before its first step.
constexpr float staircaseLead = 1.5f;

/// Seconds the "through" power-up still runs (a long time when no HUD timer counts it down).
float ThroughLeft(const game::Player& player) {
    if (!player.isThrough) return 0;
    game::ManagerUI* ui = game::ManagerUI::instance.Get();
    game::PowerTimer* timer = ui ? ui->CellsOf(game::PowerUpKind::through).timer.Get() : nullptr;
    if (!timer || !timer->countDown) return 1e6f;
    return timer->countDown->currentTime;
}

}  // namespace

void ClimbPlanner::Survey(engine::World& world, game::Level& level) {
    surveyed = &level;
    boxes.clear();
    track.clear();
    segment = 0;
    for (const auto& point : level.points)
        if (point) track.emplace_back(point->Position().x, point->Position().z);
    auto collect = [&](const char* tag, Kind kind, bool solidOnly, bool firstOnly) {
        for (engine::Object* o : world.FindObjectsWithTag(tag))
            for (engine::BoxCollider* box : o->GetComponents<engine::BoxCollider>()) {
                if (solidOnly && box->IsTrigger()) continue;
                Box b{kind, {}, {}};
                box->WorldBounds(b.min, b.max);
                // A bobbing wall counts at the highest top of its sweep.
                if (auto* bob = o->GetComponent<game::UpDownCube>()) {
                    float now = o->GetTransform().LocalPosition().y;
                    float start = bob->targetPositionY - bob->moveSpaceY;
                    b.max.y += std::max(start, bob->targetPositionY) - now;
                }
                boxes.push_back(b);
                if (firstOnly) break;
            }
    };
    collect(game::Tag::wall, Kind::Wall, false, false);
    collect(game::Tag::land, Kind::Land, true, false);
    collect(game::Tag::end, Kind::End, false, true);
    collect(game::PowerUpOf(game::PowerUpKind::through).tag, Kind::Through, false, true);
    std::vector<glm::vec3> mins, maxs;
    for (const Box& b : boxes) {
        mins.push_back(b.min);
        maxs.push_back(b.max);
    }
    grid.Build(mins, maxs);
}

void ClimbPlanner::SampleAhead(glm::vec2 from) {
    ahead.clear();
    if (track.size() < 2) return;
    // The runner's place on the track: the nearest point of the segments near the last one.
    float best = std::numeric_limits<float>::max();
    glm::vec2 at = from;
    std::size_t first = segment > 0 ? segment - 1 : 0;
    for (std::size_t i = first; i + 1 < track.size() && i < first + 4; ++i) {
        glm::vec2 a = track[i], b = track[i + 1];
        float len2 = glm::dot(b - a, b - a);
        float u = len2 > 0 ? std::clamp(glm::dot(from - a, b - a) / len2, 0.0f, 1.0f) : 0;
        glm::vec2 p = a + u * (b - a);
        float d = glm::distance(p, from);
        if (d < best) {
            best = d;
            at = p;
            segment = i;
        }
    }
    // Walk the polyline from there, starting a footprint behind.
    std::size_t i = segment;
    glm::vec2 p = at;
    glm::vec2 back = glm::normalize(track[i + 1] - track[i]);
    ahead.push_back(p - back * footprint);
    for (float walked = 0; walked < lookAhead && i + 1 < track.size();) {
        glm::vec2 to = track[i + 1];
        float left = glm::distance(p, to);
        if (left < sampleStep) {
            p = to;
            walked += left;
            ++i;
            continue;
        }
        p += glm::normalize(to - p) * sampleStep;
        walked += sampleStep;
        ahead.push_back(p);
    }
    aheadMin = aheadMax = ahead.front();
    for (glm::vec2 c : ahead) {
        aheadMin = glm::min(aheadMin, c);
        aheadMax = glm::max(aheadMax, c);
    }
}

glm::vec2 ClimbPlanner::SpanOf(const Box& box) const {
    glm::vec2 span{-1, -1};
    // A box clear of the rectangle that holds every footprint meets none of them.
    if (ahead.empty() || !(aheadMax.x + footprint > box.min.x && aheadMin.x - footprint < box.max.x &&
                           aheadMax.y + footprint > box.min.z && aheadMin.y - footprint < box.max.z))
        return span;
    for (std::size_t k = 0; k < ahead.size(); ++k) {
        glm::vec2 c = ahead[k];
        bool meets = c.x + footprint > box.min.x && c.x - footprint < box.max.x &&
                     c.y + footprint > box.min.z && c.y - footprint < box.max.z;
        // The first sample lies behind the runner: a box there is met already.
        float d = sampleStep * static_cast<float>(k);
        if (meets) {
            if (span.x < 0) span.x = d;
            span.y = d;
        } else if (span.x >= 0) {
            break;
        }
    }
    return span;
}

bool ClimbPlanner::WantHold(engine::World& world) {
    game::Level* level = game::Level::instance.Get();
    if (!level || !level->isLevelStart || level->isLevelEnd || !level->player) return false;
    game::Player& player = *level->player;
    if (surveyed.Get() != level) Survey(world, *level);
    auto* body = player.Owner().GetComponent<engine::BoxCollider>();
    if (!body || level->stairCount <= 0) return false;

    glm::vec3 min, max;
    body->WorldBounds(min, max);
    float bottom = min.y;
    glm::vec3 centre = (min + max) * 0.5f;
    SampleAhead({centre.x, centre.z});
    if (ahead.empty()) return false;
    // Only boxes that may meet a footprint ahead matter to what follows.
    const std::vector<std::uint32_t>& near =
        grid.Near(aheadMin - glm::vec2(footprint), aheadMax + glm::vec2(footprint));
    const engine::Time& time = world.GetTime();
    float frameTime = static_cast<float>(time.deltaTime);
    float lead = 0.05f + std::max(frameTime, 1.0f / 60.0f);
    float speed = game::Const::playerMovingSpeed;
    float through = ThroughLeft(player);
    // The runner's speeds are in the anchor's units.
    float scale = level->target ? level->target->LossyScale().y : 1;
    float climbSpeed = static_cast<float>(player.jumpSpeed) * scale;
    float fallSpeed = static_cast<float>(player.fallSpeed) * scale;
    // The runner's height `d` further on if the pointer is let go now: a rising runner rises until
    // its fall deadline, then falls; a standing one stays where it is. The fall moves the runner for
    // the whole frame in which the deadline passes, so it may start up to a frame early.
    float riseLeft =
        player.velocity.y > 0
            ? std::max(0.0f, static_cast<float>(player.nextTimeFall - time.time) + fixedStep - frameTime)
            : 0;
    auto released = [&](float d) {
        float t = d / speed;
        if (player.velocity.y == 0) return bottom;
        return bottom + climbSpeed * std::min(t, riseLeft) - fallSpeed * std::max(0.0f, t - riseLeft);
    };
    // A "through" pick-up low over the track is taken on the way by a runner that is down by then:
    // the walls it outlasts after it need no climb.
    float throughAt = -1;
    for (std::uint32_t i : near) {
        const Box& box = boxes[i];
        if (box.kind != Kind::Through || box.min.y >= 1) continue;
        float at = SpanOf(box).x;
        if (at >= 0 && released(at) <= box.max.y && (throughAt < 0 || at < throughAt)) throughAt = at;
    }
    // Only a pick-up on the way needs the duration, a read of the store.
    float throughReach =
        throughAt >= 0 ? game::GameData::powerUpDuration(game::PowerUpKind::through) * speed : 0;

    for (std::uint32_t i : near) {
        const Box& box = boxes[i];
        glm::vec2 nearest = glm::clamp(glm::vec2(centre.x, centre.z), glm::vec2(box.min.x, box.min.z),
                                       glm::vec2(box.max.x, box.max.z));
        if (glm::distance(nearest, glm::vec2(centre.x, centre.z)) > lookAhead + 1) continue;
        glm::vec2 span = SpanOf(box);
        if (span.x < 0 || box.kind == Kind::Through) continue;
        if (box.kind == Kind::End) {
            if (span.x <= staircaseLead) return true;
            continue;
        }
        bool wall = box.kind == Kind::Wall;
        float need = box.max.y + (wall ? wallClearance : landClearance);
        if (!wall && span.x == 0) {
            // Over the ground already: a falling runner is about to land on it.
            if (player.velocity.y < 0) continue;
            need = box.max.y - landSink;
        }
        // Higher ground only has to be reached; a wall has to be cleared until it is passed.
        if (released(span.x) >= need && (!wall || released(span.y) >= need)) continue;
        if (wall && through * speed > span.y + 1) continue;
        if (wall && throughAt >= 0 && span.x > throughAt && throughReach > span.y - throughAt + 1) continue;
        // A climb that cannot clear a wall only wastes the stairs the wall would halve.
        float climb = need - bottom - climbSpeed * riseAfterRelease;
        int stairs = std::max(1, static_cast<int>(std::ceil(climb / (climbSpeed * secondsPerStair))) + 1);
        if (wall && level->stairCount < stairs) continue;
        if (span.x == 0) return true;
        if ((need - bottom) / climbSpeed + lead >= span.x / speed) return true;
    }
    return false;
}

}  // namespace app
