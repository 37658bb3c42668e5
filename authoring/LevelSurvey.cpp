/*
 * Turns a placed level into plain measurements along its track. The track is sampled at a fixed
 * spacing, and the boxes of tagged objects and moving props are matched against those samples on
 * the ground plane, where a sample's y holds world z. The runner's figures come first because its
 * footprint widens these overlap tests. The ground profile and the start of the staircase are then
 * read from the collected features, so they must come after them.
 */
#include "authoring/LevelSurvey.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/PowerUps.h"
#include "game/run/Const.h"
#include "game/run/EndStair.h"
#include "game/run/Level.h"
#include "game/run/MoveHorizontal.h"
#include "game/run/Player.h"
#include "game/run/RadiusMoving.h"
#include "game/run/RotateCube.h"
#include "game/run/Tag.h"
#include "game/run/UpDownCube.h"
#include "game/run/Way.h"

namespace authoring {

namespace {

/// A prop whose lowest point is higher than this above the ground plane is out of the runner's way.
constexpr float propReach = 6;

/// The kind of motion of a moving prop, or empty for an object that does not move by itself.
std::string MotionOf(const engine::Object& o) {
    // The first match wins, so an object with several of these components is reported as one prop,
    // under the earliest kind.
    if (o.GetComponent<game::MoveHorizontal>()) return "MoveHorizontal";
    if (o.GetComponent<game::UpDownCube>()) return "UpDownCube";
    if (o.GetComponent<game::RadiusMoving>()) return "RadiusMoving";
    return {};
}

/// Grows a prop's bounds over the colliders of everything it carries.
void AddCargo(Feature& prop, const engine::Transform& t) {
    for (const engine::BoxCollider* box : t.Owner().GetComponents<engine::BoxCollider>()) {
        glm::vec3 min, max;
        box->WorldBounds(min, max);
        prop.min = glm::min(prop.min, min);
        prop.max = glm::max(prop.max, max);
    }
    for (const engine::Transform* child : t.Children()) AddCargo(prop, *child);
}

/// What a tagged object is to the runner; none for tags that play no part.
std::optional<FeatureKind> KindOfTag(const std::string& tag) {
    using game::Tag;
    if (tag == Tag::wall) return FeatureKind::Wall;
    if (tag == Tag::land) return FeatureKind::Ground;
    if (tag == Tag::stair) return FeatureKind::StairBlock;
    if (tag == Tag::coin) return FeatureKind::Coin;
    if (tag == Tag::maxspeed) return FeatureKind::SpeedZone;
    if (tag == Tag::gravityPoint) return FeatureKind::GravityVolume;
    if (tag == Tag::rotateLeft || tag == Tag::rotateRight) return FeatureKind::Corner;
    if (tag == Tag::end) return FeatureKind::BonusStep;
    // Power-ups have their own table, asked last, so a tag matched above is not looked up there.
    if (game::FindPowerUp(tag)) return FeatureKind::PowerUp;
    return std::nullopt;
}

/// The first and last distance along the track at which a footprint of half size `half` overlaps
/// the box on the ground plane.
void MeetTrack(Feature& f, const std::vector<glm::vec2>& samples, float half) {
    // `enter` keeps the first hit and `leave` the last, so a track that leaves the box and returns
    // gives one span with the gap inside it. Hits on samples 42 to 57 give 4.2 and 5.7. The
    // comparisons are strict: touching edges do not count as a meeting.
    for (std::size_t k = 0; k < samples.size(); ++k) {
        glm::vec2 c = samples[k];
        if (c.x + half > f.min.x && c.x - half < f.max.x && c.y + half > f.min.z && c.y - half < f.max.z) {
            float d = LevelSurvey::sampleStep * static_cast<float>(k);
            if (f.enter < 0) f.enter = d;
            f.leave = d;
        }
    }
}

RunnerFigures FiguresOf(const game::Level& level) {
    RunnerFigures figures;
    figures.trackSpeed = game::Const::playerMovingSpeed;
    // Without a player only the track speed is set and the other figures keep their defaults.
    if (!level.player) return figures;
    const game::Player& player = *level.player;
    // The target's world scale turns the player's speeds into world units: a speed of 8 at scale
    // 0.5 becomes 4.
    float scale = level.target ? level.target->LossyScale().y : 1;
    figures.climbSpeed = static_cast<float>(player.jumpSpeed) * scale;
    figures.fallSpeed = static_cast<float>(player.fallSpeed) * scale;
    const float fixed = static_cast<float>(engine::Time::fixedDeltaTime);
    // Rounds the cadence up to whole physics steps: at a step of 0.02, 0.05 s is 2.5 steps, so 3
    // steps or 0.06 s. The small amount taken off keeps a ratio such as 3.00001, which is float
    // noise, from becoming 4.
    figures.stairSeconds = std::ceil(player.stairTimeStep / fixed - 1e-3f) * fixed;
    figures.riseAfterRelease = game::Player::fallDelay;
    if (auto* body = player.Owner().GetComponent<engine::BoxCollider>()) {
        glm::vec3 min, max;
        body->WorldBounds(min, max);
        figures.footprint = std::max(max.x - min.x, max.z - min.z) * 0.5f;
    }
    return figures;
}

}  // namespace

int RunnerFigures::StairsToReach(float from, float to) const {
    // The rise after the last stair comes free; the first stair is placed at the start of the climb.
    float climb = to - from - climbSpeed * riseAfterRelease;
    if (to <= from) return 0;
    // With the default figures a stair gains 0.48 and the free rise is 0.8. Climbing 2 leaves 1.2,
    // which is 2.5 stairs, rounded up to 3, plus the first one: 4. For a small rise the free part
    // can exceed the climb and make the sum zero or less, hence the minimum of 1.
    return std::max(1, static_cast<int>(std::ceil(climb / ClimbPerStair())) + 1);
}

std::optional<float> LevelSurvey::GroundAt(float distance) const {
    if (ground.empty()) return std::nullopt;
    // Distances before the start read the first sample and those past the end the last. In between
    // the earlier sample counts: 1.27 reads index 12.
    auto k = static_cast<std::size_t>(std::clamp(distance / sampleStep, 0.0f, float(ground.size() - 1)));
    return ground[k];
}

// The pointers lead into `features`, so they hold only while that vector keeps its elements in
// place.
std::vector<const Feature*> LevelSurvey::Of(FeatureKind kind) const {
    std::vector<const Feature*> out;
    for (const Feature& f : features)
        if (f.kind == kind) out.push_back(&f);
    return out;
}

LevelSurvey SurveyLevel(const game::Level& level) {
    LevelSurvey survey;
    survey.track = TrackPath::Of(level);
    survey.duration = level.duration;
    survey.runner = FiguresOf(level);
    std::vector<glm::vec2> samples = survey.track.Samples(LevelSurvey::sampleStep);
    const engine::World& world = level.GetWorld();

    for (engine::Object* o : world.Objects()) {
        if (!o->ActiveInHierarchy()) continue;
        std::string motion = MotionOf(*o);
        if (!motion.empty()) {
            glm::vec3 at = o->GetTransform().Position();
            // The bounds start as the object's position and only grow, so a prop without colliders
            // stays a point.
            Feature prop{FeatureKind::Prop, o->Name(), motion, at, at, at};
            AddCargo(prop, o->GetTransform());
            // A prop that is too high is still listed, but its distances stay negative, so it
            // counts as off the track. The loop then goes on to the tag, so a moving object can
            // also be recorded under its tagged kind.
            if (prop.min.y < propReach) MeetTrack(prop, samples, survey.runner.footprint);
            survey.features.push_back(prop);
        }
        std::optional<FeatureKind> kind = KindOfTag(o->Tag());
        if (!kind) continue;
        std::vector<engine::BoxCollider*> boxes = o->GetComponents<engine::BoxCollider>();
        // Ground is what the runner stands on: its solid boxes; of anything else the first box.
        engine::BoxCollider* box = nullptr;
        for (engine::BoxCollider* b : boxes)
            if (*kind != FeatureKind::Ground || !b->IsTrigger()) {
                box = b;
                break;
            }
        if (!box) continue;
        Feature f{*kind, o->Name(), o->Tag(), {}, {}, o->GetTransform().Position()};
        box->WorldBounds(f.min, f.max);
        if (auto* step = o->GetComponent<game::EndStair>()) {
            f.value = step->value;
            f.top = step->isMax;
        }
        // Ground is matched against the centre line alone; other things are met as soon as the
        // edge of the footprint overlaps them.
        MeetTrack(f, samples, *kind == FeatureKind::Ground ? 0 : survey.runner.footprint);
        survey.features.push_back(f);
    }
    // Features off the track get a huge key and so go last. The stable sort keeps them, and ties,
    // in the order they were found.
    std::stable_sort(survey.features.begin(), survey.features.end(), [](const Feature& a, const Feature& b) {
        float ea = a.OnTrack() ? a.enter : 1e9f, eb = b.OnTrack() ? b.enter : 1e9f;
        return ea < eb;
    });

    // Taken after the sort, which would otherwise move other features under these pointers.
    std::vector<const Feature*> grounds = survey.Of(FeatureKind::Ground);
    for (glm::vec2 c : samples) {
        // One entry is stored per sample, even over a gap, because GroundAt turns a distance
        // straight into an index. The bounds are inclusive, so pieces that share an edge leave no
        // gap, and where pieces overlap the highest top wins.
        std::optional<float> top;
        for (const Feature* g : grounds)
            if (c.x >= g->min.x && c.x <= g->max.x && c.y >= g->min.z && c.y <= g->max.z)
                top = std::max(top.value_or(g->max.y), g->max.y);
        survey.ground.push_back(top);
    }
    // Counts the points of the ways already passed and serves as the corner index where the next
    // one begins: ways of 3, 4 and 2 points start at corners 0, 3 and 7.
    std::size_t first = 0;
    for (const auto& way : level.ways) {
        if (!way) continue;
        if (first < survey.track.Corners().size())
            survey.sections.emplace_back(survey.track.CornerAt(first), way->Owner().Name());
        first += way->listPoints.size();
    }
    // The track's length is the starting value, so it remains when no bonus step lies on the
    // track.
    survey.staircaseAt = survey.track.Length();
    for (const Feature* step : survey.Of(FeatureKind::BonusStep))
        if (step->OnTrack()) survey.staircaseAt = std::min(survey.staircaseAt, step->enter);
    return survey;
}

}  // namespace authoring
