/*
 * Adds up weighted counts and ratios from a level's survey and its stair budget into one list of
 * parts, which Total sums.
 */
#include "authoring/DifficultyScore.h"

#include <algorithm>
#include <numeric>

namespace authoring {

namespace {

// Indexes into `parts`, in the order of partNames and of the chart's colours; a new part has to go
// into all three.
enum Part { walls, tightness, scarcity, gaps, moving, volumes, length };

}  // namespace

float DifficultyScore::Total() const {
    return std::accumulate(parts.begin(), parts.end(), 0.0f);
}

DifficultyScore ScoreDifficulty(const LevelSurvey& survey, const StairBudget& budget, float startStairs) {
    DifficultyScore score;
    auto& p = score.parts;
    for (const Feature* wall : survey.Of(FeatureKind::Wall))
        if (wall->OnTrack() && wall->enter < survey.staircaseAt) p[walls] += 1;
    for (const ObstacleBudget& o : budget.obstacles) {
        if (o.outcome == ObstacleBudget::Outcome::Through) continue;
        if (o.gap || o.dip)
            p[gaps] += 2 + 0.5f * static_cast<float>(o.stairs);
        else
            p[walls] += 0.5f * static_cast<float>(o.stairs);
    }
    // A tightest margin of 4 gives 3 * (6 - 4) = 6; from 6 upwards the part is 0.
    if (budget.tightestMargin)
        p[tightness] = std::max(0.0f, 3.0f * static_cast<float>(6 - *budget.tightestMargin));
    float gets = startStairs + budget.pickedUp;
    // Skipped when the run gets no stairs, which would divide by 0; 30 spent out of 60 gives 10.
    if (gets > 0) p[scarcity] = 20 * static_cast<float>(budget.spent) / gets;
    for (const Feature& f : survey.features) {
        if (f.kind == FeatureKind::Prop && f.OnTrack()) p[moving] += 2;
        if (f.kind == FeatureKind::SpeedZone && f.OnTrack()) p[volumes] += 2;
        if (f.kind == FeatureKind::GravityVolume && f.OnTrack()) p[volumes] += 1;
    }
    p[length] = survey.duration / 10;
    return score;
}

}  // namespace authoring
