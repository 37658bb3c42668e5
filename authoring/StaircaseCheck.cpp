/*
 * Compares each step of the bonus staircase with its place in the row and with the step before it.
 * Problems are collected rather than ending the check, except that a staircase without steps
 * returns at once.
 */
#include "authoring/StaircaseCheck.h"

#include <fmt/format.h>

#include <algorithm>

namespace authoring {

std::vector<std::string> StaircaseProblems(const LevelSurvey& survey) {
    std::vector<std::string> problems;
    std::vector<const Feature*> steps = survey.Of(FeatureKind::BonusStep);
    if (steps.empty()) return {"the bonus staircase has no steps"};
    for (const Feature* step : steps)
        if (!step->OnTrack())
            problems.push_back(
                fmt::format("bonus step \"{}\" (x{}) is not on the track", step->name, step->value));
    // The survey lists what the track meets in order; steps off the track come last.
    int tops = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Feature& step = *steps[i];
        // Index 0 must carry x2, index 1 x3. For 2, 3, 5 the third step is reported as x5 with x4
        // expected.
        if (step.value != static_cast<int>(i) + 2)
            problems.push_back(
                fmt::format("bonus step {} from the bottom has the multiplier x{} (x{} expected)", i + 1,
                            step.value, i + 2));
        // Equal heights are a problem too.
        if (i > 0 && step.max.y <= steps[i - 1]->max.y)
            problems.push_back(
                fmt::format("bonus step x{} is no higher than the one before it ({:.2f} against {:.2f})",
                            step.value, step.max.y, steps[i - 1]->max.y));
        if (step.top) {
            ++tops;
            if (i + 1 != steps.size())
                problems.push_back(
                    fmt::format("bonus step x{} is marked as the top but is not the last", step.value));
        }
    }
    // Counted over the whole row, so none and several are both reported.
    if (tops != 1) problems.push_back(fmt::format("the bonus staircase has {} top steps (1 expected)", tops));
    return problems;
}

}  // namespace authoring
