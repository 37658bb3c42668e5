#include "authoring/StairBudget.h"

#include <algorithm>
#include <cmath>

namespace authoring {

namespace {

/// A stretch with no ground under the track, before the bonus staircase.
struct Gap {
    float start = 0, end = 0;
    /// The top of the ground beyond it.
    float beyond = 0;
};

std::vector<Gap> GapsOf(const LevelSurvey& survey) {
    std::vector<Gap> gaps;
    const float step = LevelSurvey::sampleStep;
    float start = -1;  // where the gap being walked began; negative over ground
    for (std::size_t k = 0; k < survey.ground.size(); ++k) {
        float d = step * static_cast<float>(k);
        if (d >= survey.staircaseAt) break;
        if (!survey.ground[k]) {
            if (start < 0) start = d;
        } else if (start >= 0) {
            gaps.push_back({start, d, *survey.ground[k]});
            start = -1;
        }
    }
    return gaps;
}

/// How far back from a wall in front of higher ground the survey looks for the higher ground the
/// runner dropped from (the widest gap between two ledges, with room).
constexpr float dipReach = 15;
/// A difference of ground heights smaller than this is the same height.
constexpr float sameHeight = 0.25f;

/// Whether `wall` is the climb out of a dip: higher ground beyond it, and the ground the runner
/// meets it on drops from higher ground within dipReach before it.
bool ClimbsOutOfADip(const LevelSurvey& survey, const Feature& wall) {
    const float step = LevelSurvey::sampleStep;
    std::optional<float> below = survey.GroundAt(wall.enter - step);
    std::optional<float> beyond = survey.GroundAt(wall.leave + step);
    if (!below || !beyond || *beyond < *below + sameHeight) return false;
    for (float back = wall.enter - step; back > 0 && back > wall.enter - dipReach; back -= step) {
        std::optional<float> ground = survey.GroundAt(back);
        if (!ground || *ground < *below - sameHeight) return false;
        if (*ground > *below + sameHeight) return true;
    }
    return false;
}

/// An event along the track, in the order the runner meets them.
struct Event {
    float along;
    enum class Kind { Stairs, Through, Wall, Gap } kind;
    const Feature* feature = nullptr;
    Gap gap;
};

}  // namespace

StairBudget BudgetStairs(const LevelSurvey& survey, float stairStep, float startStairs,
                         float throughSeconds) {
    StairBudget budget;
    const RunnerFigures& runner = survey.runner;
    std::vector<Event> events;
    for (const Feature& f : survey.features) {
        if (!f.OnTrack() || f.enter >= survey.staircaseAt) continue;
        if (f.kind == FeatureKind::StairBlock) events.push_back({f.enter, Event::Kind::Stairs, &f, {}});
        if (f.kind == FeatureKind::PowerUp && f.detail == "through")
            events.push_back({f.enter, Event::Kind::Through, &f, {}});
        if (f.kind == FeatureKind::Wall) events.push_back({f.enter, Event::Kind::Wall, &f, {}});
    }
    for (const Gap& gap : GapsOf(survey)) events.push_back({gap.start, Event::Kind::Gap, nullptr, gap});
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.along < b.along; });

    float stock = startStairs;
    float throughUntil = -1;
    // The runner's height at `at`, falling from `apex` reached at `apexAt`, never below the ground.
    float apex = survey.GroundAt(0).value_or(0), apexAt = 0;
    auto heightAt = [&](float at) {
        float fallen = apex - runner.fallSpeed * std::max(0.0f, at - apexAt) / runner.trackSpeed;
        return std::max(fallen, survey.GroundAt(at).value_or(fallen));
    };
    for (const Event& e : events) {
        if (e.kind == Event::Kind::Stairs) {
            stock += stairStep;
            budget.pickedUp += stairStep;
            continue;
        }
        if (e.kind == Event::Kind::Through) {
            throughUntil = e.along + throughSeconds * runner.trackSpeed;
            continue;
        }
        ObstacleBudget o;
        o.gap = e.kind == Event::Kind::Gap;
        o.dip = !o.gap && ClimbsOutOfADip(survey, *e.feature);
        o.name = o.gap ? "gap" : e.feature->name;
        o.along = e.along;
        o.from = heightAt(e.along);
        o.need = o.gap ? e.gap.beyond + runner.fallSpeed * (e.gap.end - e.gap.start) / runner.trackSpeed
                       : e.feature->max.y + wallClearance;
        o.stairs = runner.StairsToReach(o.from, o.need);
        o.held = std::max(0, static_cast<int>(stock));
        if (!o.gap && e.along <= throughUntil) {
            o.outcome = ObstacleBudget::Outcome::Through;
        } else if (o.stairs == 0 || o.held >= o.stairs) {
            o.outcome = ObstacleBudget::Outcome::Cleared;
            stock -= static_cast<float>(o.stairs);
            budget.spent += o.stairs;
            if (o.stairs > 0) {
                apex = std::max(o.need, o.from);
                apexAt = o.gap ? e.along : e.feature->leave;
            }
        } else if (!o.gap && o.held > 0) {
            o.outcome = ObstacleBudget::Outcome::Hit;
            stock *= 0.5f;
        } else {
            o.outcome = ObstacleBudget::Outcome::Lost;
            budget.lost = true;
        }
        if (o.outcome != ObstacleBudget::Outcome::Through && o.stairs > 0)
            budget.tightestMargin = std::min(budget.tightestMargin.value_or(o.Margin()), o.Margin());
        budget.obstacles.push_back(o);
        if (budget.lost) return budget;
    }
    budget.atStaircase = std::max(0, static_cast<int>(stock));
    return budget;
}

}  // namespace authoring
