/*
 * Measures the levels of the level order and paints their difficulty scores as stacked bars on a
 * Canvas, saved as a picture. Measuring comes first and fills one entry per map, because the
 * highest total sets the scale before anything is drawn. Painting then goes from back to front:
 * grid, shading, bars, labels, frame and legend. Problems with level files are gathered on the way
 * and printed near the end, where they also affect the return value.
 */
#include "authoring/DifficultyChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "authoring/Canvas.h"
#include "authoring/LevelMeasure.h"
#include "authoring/QuietConsole.h"
#include "game/data/LevelOrder.h"

namespace authoring {

namespace {

using glm::vec2;
using glm::vec4;

const vec4 ink{0.15f, 0.15f, 0.18f, 1};
const vec4 faint{0.55f, 0.55f, 0.6f, 1};
/// One colour per part, in the order of DifficultyScore::partNames.
const std::array<vec4, 7> partColors{{{0.85f, 0.2f, 0.2f, 1},
                                      {0.95f, 0.55f, 0.1f, 1},
                                      {0.9f, 0.8f, 0.15f, 1},
                                      {0.35f, 0.3f, 0.3f, 1},
                                      {0.1f, 0.65f, 0.7f, 1},
                                      {0.6f, 0.3f, 0.8f, 1},
                                      {0.55f, 0.6f, 0.7f, 1}}};

}  // namespace

int DrawDifficultyReport(const std::filesystem::path& assetsRoot, const std::filesystem::path& out) {
    const auto& maps = game::LevelOrder::MapNames();
    const auto& steps = game::LevelOrder::StairSteps();
    std::vector<std::optional<DifficultyScore>> scores;
    std::vector<std::string> unreadable;
    {
        // Lives only for this block, so the unreadable levels are kept in a list and named after
        // it ends.
        QuietConsole quiet(false);
        for (const std::string& map : maps) {
            std::string error;
            std::optional<LevelMeasure> m;
            // A map without a file is an ordinary gap; a file that is there but cannot be measured
            // counts as a failure.
            if (LevelFileExists(assetsRoot, map)) {
                m = MeasureLevel(assetsRoot, map, error);
                if (!m) unreadable.push_back(fmt::format("Level_{}: {}", map, error));
            }
            scores.push_back(m ? std::optional(m->difficulty) : std::nullopt);
        }
    }
    float highest = 10;
    for (const auto& s : scores)
        if (s) highest = std::max(highest, s->Total());
    // The top of the scale, rounded up to a ten: 37.2 gives 40. Starting `highest` at 10 keeps it
    // from being 0, which y() divides by.
    float top = std::ceil(highest / 10) * 10;

    Canvas canvas(difficultyChartWidth, difficultyChartHeight, {0.97f, 0.97f, 0.95f});
    canvas.Text({20, 14}, "Difficulty along the level order (stacked by part; step 2.0 positions marked)", 20,
                ink);
    const vec2 from{70, 60}, to{difficultyChartWidth - 30.0f, difficultyChartHeight - 110.0f};
    canvas.FillRect(from, to, vec4(1));
    // Values grow upwards while pixels grow downwards: with top 40, a value of 20 lies at 590 -
    // 530 * 20 / 40 = 325.
    auto y = [&](float value) { return to.y - (to.y - from.y) * value / top; };
    for (float v = 0; v <= top; v += 10) {
        canvas.Line({from.x, y(v)}, {to.x, y(v)}, 1, vec4(0.87f, 0.87f, 0.9f, 1));
        canvas.Text({from.x - 8, y(v)}, fmt::format("{:.0f}", v), 13, faint, {1, 0.5f});
    }
    const float slot = (to.x - from.x) / static_cast<float>(maps.size());
    for (std::size_t i = 0; i < maps.size(); ++i) {
        // The bar takes the middle 70% of its slot; the shading widens that to 94%, which leaves a
        // little between neighbours.
        float x0 = from.x + slot * static_cast<float>(i) + slot * 0.15f, x1 = x0 + slot * 0.7f;
        // Read by the map's position, so StairSteps needs an entry for each of MapNames.
        bool breather = steps[i] >= 2.0f;
        if (breather)
            canvas.FillRect({x0 - slot * 0.12f, from.y}, {x1 + slot * 0.12f, to.y},
                            vec4(0.2f, 0.6f, 0.9f, 0.12f));
        if (scores[i]) {
            float base = 0;
            for (std::size_t p = 0; p < scores[i]->parts.size(); ++p) {
                float v = scores[i]->parts[p];
                // FillRect draws at least one pixel, so a part of 0 would still leave a coloured
                // line.
                if (v <= 0) continue;
                canvas.FillRect({x0, y(base + v)}, {x1, y(base)}, partColors[p]);
                base += v;
            }
            canvas.Text({(x0 + x1) / 2, y(base) - 3}, fmt::format("{:.0f}", base), 11, ink, {0.5f, 1});
        } else {
            canvas.FrameRect({x0, y(top * 0.08f)}, {x1, to.y}, 1, faint);
            canvas.Text({(x0 + x1) / 2, y(top * 0.08f) - 3}, "gap", 11, faint, {0.5f, 1});
        }
        float cx = (x0 + x1) / 2;
        canvas.Text({cx, to.y + 6}, std::to_string(i + 1), 13, ink, {0.5f, 0});
        canvas.Text({cx, to.y + 24}, maps[i], 11, faint, {0.5f, 0});
        if (breather) canvas.Text({cx, to.y + 40}, "2.0", 11, vec4(0.15f, 0.45f, 0.8f, 1), {0.5f, 0});
    }
    canvas.FrameRect(from, to, 1, faint);
    canvas.Text({from.x, to.y + 58}, "position / map / stair step 2.0 (shaded); \"gap\": no level file yet",
                13, faint);
    vec2 at{20, difficultyChartHeight - 28.0f};
    for (std::size_t p = 0; p < partColors.size(); ++p) {
        canvas.FillRect(at, at + vec2(16, 16), partColors[p]);
        canvas.Text(at + vec2(22, 8), DifficultyScore::partNames[p], 14, ink, {0, 0.5f});
        // TextSize is 0 without a font, and the squares then still stand 40 apart.
        at.x += 40 + canvas.TextSize(DifficultyScore::partNames[p], 14).x;
    }
    for (const std::string& line : unreadable) fmt::print(stderr, "levels report: {}\n", line);
    if (!canvas.Save(out)) return 1;
    fmt::print("difficulty of {} positions: {} ({}x{})\n", maps.size(), out.string(), difficultyChartWidth,
               difficultyChartHeight);
    return unreadable.empty() ? 0 : 1;
}

}  // namespace authoring
