/*
 * Draws a measured level as one picture: a title, a view from above, a side profile and a legend,
 * one below the other. DrawLevelPicture measures the map and has it played, then DrawLevel paints
 * the result and saves it. TopView and Profile turn world coordinates into pixels for their own
 * panels, and the drawing code goes through them. Later shapes cover earlier ones, so the order of
 * the drawing calls is also the order of the layers.
 */
#include "authoring/LevelPicture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "authoring/Canvas.h"
#include "authoring/QuietConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "game/run/LevelManager.h"

namespace authoring {

namespace {

using glm::vec2;
using glm::vec4;

const glm::vec3 paper{0.97f, 0.97f, 0.95f};
const vec4 ink{0.15f, 0.15f, 0.18f, 1};
const vec4 faint{0.55f, 0.55f, 0.6f, 1};
const vec4 groundColor{0.72f, 0.74f, 0.70f, 1};
const vec4 trackColor{0.25f, 0.25f, 0.3f, 0.9f};
const vec4 wallColor{0.85f, 0.15f, 0.15f, 1};
const vec4 stairColor{0.95f, 0.55f, 0.1f, 1};
const vec4 coinColor{0.95f, 0.8f, 0.05f, 1};
const vec4 propColor{0.1f, 0.65f, 0.7f, 1};
// Translucent, like the gravity volume's colour, because a zone is laid over ground that should
// still show through.
const vec4 speedColor{0.85f, 0.2f, 0.75f, 0.35f};
const vec4 gravityColor{0.2f, 0.25f, 0.75f, 0.35f};
const vec4 stepColor{0.8f, 0.62f, 0.15f, 1};
const vec4 botColor{0.1f, 0.35f, 0.9f, 1};

// A tag that is neither of the two named here gets the last colour, so a new power-up would look
// like "through" until it has its own case.
vec4 PowerUpColor(const std::string& tag) {
    if (tag == "magnet") return {0.2f, 0.45f, 0.95f, 1};
    if (tag == "x2") return {0.15f, 0.7f, 0.25f, 1};
    return {0.55f, 0.2f, 0.85f, 1};
}

// Has the same fallback as PowerUpColor; the two must tell the same tags apart for letter and
// colour to agree.
std::string PowerUpLetter(const std::string& tag) {
    return tag == "magnet" ? "M" : tag == "x2" ? "2" : "T";
}

/// Ground-plane (x, z) to pixels, the track's longer extent across the picture.
class TopView {
public:
    // Fits the picture to the track's corners, the features on the track and the ground, wherever
    // that ground lies. Other features off the track do not widen the view, so they may be drawn
    // outside the panel.
    TopView(const LevelMeasure& level, vec2 from, vec2 to) {
        // The bounds start inside out, so the first point taken in replaces both.
        vec2 lo(1e9f), hi(-1e9f);
        auto grow = [&](vec2 p) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        };
        for (vec2 c : level.survey.track.Corners()) grow(c);
        for (const Feature& f : level.survey.features)
            if (f.OnTrack() || f.kind == FeatureKind::Ground) {
                grow({f.min.x, f.min.z});
                grow({f.max.x, f.max.z});
            }
        // Besides leaving a border, this keeps both extents above zero: a straight track with no
        // width still measures 6 across, and the scale below can divide by it.
        lo -= vec2(3);
        hi += vec2(3);
        vec2 extent = hi - lo;
        across = extent.x >= extent.y;
        vec2 world = across ? extent : vec2(extent.y, extent.x);
        vec2 room = to - from;
        // One scale for both axes keeps the proportions, and the smaller ratio is the one at which
        // both fit. A world of 200 by 20 in a room of 1000 by 540 gives ratios 5 and 27, so the
        // scale is 5; the drawing is then 100 high and starts 220 down to sit in the middle.
        scale = std::min(room.x / world.x, room.y / world.y);
        origin = from + (room - world * scale) * 0.5f;
        low = lo;
        high = hi;
    }
    vec2 operator()(vec2 p) const {
        // Across: x to the right, z up. Otherwise z to the right, x down.
        vec2 d = across ? vec2(p.x - low.x, high.y - p.y) : vec2(p.y - low.y, p.x - low.x);
        return origin + d * scale;
    }
    float Scale() const { return scale; }

private:
    bool across = true;
    float scale = 1;
    vec2 origin{0}, low{0}, high{0};
};

void DrawTopView(Canvas& canvas, const LevelMeasure& level, vec2 from, vec2 to) {
    const LevelSurvey& s = level.survey;
    TopView view(level, from, to);
    // The growth is in world units, before scaling, and a negative one shrinks the box.
    auto box = [&](const Feature& f, vec4 color, float grow = 0) {
        // With x across, z is turned over, so these are the lower left and upper right pixel
        // corners; in the other layout they are the upper left and lower right. FillRect is thus
        // handed opposite corners whose order varies.
        vec2 a = view({f.min.x - grow, f.min.z - grow}), b = view({f.max.x + grow, f.max.z + grow});
        canvas.FillRect(a, b, color);
    };
    float lowest = 1e9f, highest = -1e9f;
    for (const Feature* g : s.Of(FeatureKind::Ground)) {
        lowest = std::min(lowest, g->max.y);
        highest = std::max(highest, g->max.y);
    }
    for (const Feature* g : s.Of(FeatureKind::Ground)) {
        // Places each top between the lowest and the highest: with tops from 0 to 4, a top at 1
        // gives 0.25, a quarter of the way to the darker shade. Ground all at one height takes 0,
        // which avoids dividing by zero.
        float t = highest > lowest ? (g->max.y - lowest) / (highest - lowest) : 0;
        box(*g, glm::mix(groundColor, vec4(0.45f, 0.5f, 0.42f, 1), t));
    }
    // The zones get a pass of their own before the track line and the marks, so that they tint the
    // ground without covering either.
    for (const Feature& f : s.features) {
        if (!f.OnTrack()) continue;
        if (f.kind == FeatureKind::SpeedZone) box(f, speedColor, 1);
        if (f.kind == FeatureKind::GravityVolume) box(f, gravityColor, 1);
    }
    const auto& corners = s.track.Corners();
    // Starts at the second corner, so a track with fewer than two corners draws nothing.
    for (std::size_t i = 1; i < corners.size(); ++i)
        canvas.Line(view(corners[i - 1]), view(corners[i]), 2, trackColor);
    // Distance marks along the track.
    for (float d = 0; d <= s.track.Length(); d += 50) {
        vec2 p = view(s.track.At(d));
        canvas.FillCircle(p, 3, ink);
        canvas.Text(p + vec2(5, 4), fmt::format("{:.0f}", d), 13, faint);
    }
    for (const auto& [along, name] : s.sections) {
        vec2 p = view(s.track.At(along));
        // The white disc under a smaller dark one leaves a ring, which sets section starts apart
        // from the plain distance marks.
        canvas.FillCircle(p, 5, vec4(1, 1, 1, 1));
        canvas.FillCircle(p, 3.5f, trackColor);
        canvas.Text(p + vec2(6, -18), name, 14, ink);
    }
    // Comes after the track line so that these marks lie on top of it. Walls and stair blocks off
    // the track are left out, while coins and power-ups are drawn wherever they are.
    for (const Feature& f : s.features) {
        vec2 centre = view({(f.min.x + f.max.x) * 0.5f, (f.min.z + f.max.z) * 0.5f});
        switch (f.kind) {
            case FeatureKind::Wall:
                // Grown a little, because a thin wall could otherwise shrink to a hairline at a
                // small scale.
                if (f.OnTrack()) box(f, wallColor, 0.15f);
                break;
            case FeatureKind::StairBlock:
                // The size is in pixels, so a block stays visible however long the level is.
                if (f.OnTrack()) canvas.FillRect(centre - vec2(3), centre + vec2(3), stairColor);
                break;
            case FeatureKind::Coin:
                canvas.FillCircle(centre, 2.5f, coinColor);
                break;
            case FeatureKind::PowerUp:
                canvas.FillCircle(centre, 9, PowerUpColor(f.detail));
                canvas.Text(centre, PowerUpLetter(f.detail), 13, vec4(1), {0.5f, 0.5f});
                break;
            case FeatureKind::Prop:
                // A prop off the track keeps its hue but is drawn faint.
                canvas.FillCircle(
                    centre, 6, f.OnTrack() ? propColor : vec4(propColor.r, propColor.g, propColor.b, 0.3f));
                break;
            case FeatureKind::Corner:
                canvas.Text(centre + vec2(8, 4), f.detail == "rotateLeft" ? "left" : "right", 12, faint);
                break;
            case FeatureKind::BonusStep:
                // Inset, so that each step shows on its own; the first and the top one say their value.
                box(f, stepColor, -0.6f);
                if (f.value == 2 || f.top)
                    canvas.Text(centre + vec2(0, 10), fmt::format("x{}", f.value), 13, ink, {0.5f, 0});
                break;
            default:
                break;
        }
    }
    canvas.Text(view(corners.empty() ? vec2(0) : corners.front()) + vec2(-4, 8), "start", 14, ink, {1, 0});
}

/// Distance along the track and height to pixels of the side profile.
struct Profile {
    // The panel's upper left and lower right pixel corners.
    vec2 from, to;
    // The length is a divisor and must not be 0; the top is the height at the panel's upper edge.
    float length, top;
    // The panel shows heights from -1 to the top, and the clamp holds anything beyond on its edge.
    // For a panel from 640 to 920 with top 6, a unit is 280 / 7 = 40 pixels: height 0 lands at
    // 880, height 6 at 640, and height 20 at 640 as well. The distance along is not clamped.
    vec2 operator()(float along, float height) const {
        return {from.x + (to.x - from.x) * along / length,
                to.y - (to.y - from.y) * std::clamp(height + 1, 0.0f, top + 1) / (top + 1)};
    }
};

void DrawProfile(Canvas& canvas, const LevelMeasure& level, const TrialRun& bot, vec2 from, vec2 to) {
    const LevelSurvey& s = level.survey;
    // Heights up to what the walls, the ground and the climbs before the bonus staircase reach; the
    // staircase and the autoplayer on it rise on out of the picture.
    float top = 4;
    for (const Feature* wall : s.Of(FeatureKind::Wall)) top = std::max(top, wall->max.y);
    for (const std::optional<float>& ground : s.ground) top = std::max(top, ground.value_or(0));
    for (const ObstacleBudget& o : level.budget.obstacles) top = std::max(top, o.need);
    // Leaves at least 2 units of headroom and ends on a whole number; with the starting value of 4
    // the panel never shows less than 6.
    top = std::ceil(top + 2);
    // The lower limit of 1 keeps a track of no length from causing a division by zero.
    Profile at{from, to, std::max(1.0f, s.track.Length()), top};
    canvas.FillRect(from, to, vec4(1, 1, 1, 1));
    // Above a top of 20 the lines are 5 apart, which keeps their numbers from crowding: a top of
    // 23 gives 0, 5, 10, 15 and 20.
    for (int h = 0; h <= static_cast<int>(top); h += top > 20 ? 5 : 1) {
        vec2 y = at(0, static_cast<float>(h));
        canvas.Line({from.x, y.y}, {to.x, y.y}, 1, vec4(0.85f, 0.85f, 0.88f, 1));
        canvas.Text({from.x - 6, y.y}, std::to_string(h), 12, faint, {1, 0.5f});
    }
    for (float d = 0; d <= s.track.Length(); d += 50) {
        vec2 x = at(d, 0);
        canvas.Line({x.x, from.y}, {x.x, to.y}, 1, vec4(0.85f, 0.85f, 0.88f, 1));
        canvas.Text({x.x, to.y + 4}, fmt::format("{:.0f}", d), 12, faint, {0.5f, 0});
    }
    for (const auto& [along, name] : s.sections) {
        vec2 x = at(along, 0);
        canvas.Line({x.x, from.y}, {x.x, to.y}, 1, vec4(0.6f, 0.6f, 0.7f, 1));
    }
    const float step = LevelSurvey::sampleStep;
    for (std::size_t k = 0; k < s.ground.size(); ++k) {
        // A sample with no ground is left blank, so a gap shows as a break in the floor.
        if (!s.ground[k]) continue;
        // Sample k stands for the stretch from k steps to k + 1 steps along the track.
        float d = step * static_cast<float>(k);
        canvas.FillRect(at(d, *s.ground[k]), {at(d + step, 0).x, to.y}, groundColor);
    }
    for (const Feature& f : s.features) {
        if (!f.OnTrack()) continue;
        // Over a gap the wall is drawn down to height 0 instead.
        float floor = s.GroundAt(f.enter).value_or(0);
        if (f.kind == FeatureKind::Wall)
            canvas.FillRect(at(f.enter, f.max.y), at(std::max(f.leave, f.enter + 0.5f), floor), wallColor);
        // A step reaching above the top is skipped, since the clamp would otherwise flatten it
        // onto the upper edge.
        if (f.kind == FeatureKind::BonusStep && f.place.y + 0.5f <= top)
            canvas.FillRect(at(f.enter, f.place.y + 0.5f), at(f.leave, f.place.y - 0.5f), stepColor);
        if (f.kind == FeatureKind::StairBlock)
            canvas.FillRect(at(f.enter, f.max.y) - vec2(2), at(f.enter, f.min.y) + vec2(2), stairColor);
        if (f.kind == FeatureKind::Coin)
            canvas.FillCircle(at(f.enter, (f.min.y + f.max.y) * 0.5f), 2.5f, coinColor);
        if (f.kind == FeatureKind::PowerUp) {
            vec2 p = at(f.enter, (f.min.y + f.max.y) * 0.5f);
            canvas.FillCircle(p, 8, PowerUpColor(f.detail));
            canvas.Text(p, PowerUpLetter(f.detail), 12, vec4(1), {0.5f, 0.5f});
        }
        // Fills the panel from height 0 to the top, as only the stretch along the track matters
        // here; the extra 0.5 keeps a zone of no length visible.
        if (f.kind == FeatureKind::SpeedZone)
            canvas.FillRect(at(f.enter, top), at(f.leave + 0.5f, 0), speedColor);
        if (f.kind == FeatureKind::GravityVolume)
            canvas.FillRect(at(f.enter, top), at(f.leave + 0.5f, 0), gravityColor);
    }
    // What each climb leaves: whole stairs held minus its cost, above the wall or gap.
    for (const ObstacleBudget& o : level.budget.obstacles) {
        // An obstacle passed with the power-up, or one that costs no stairs, has no margin worth
        // showing.
        if (o.outcome == ObstacleBudget::Outcome::Through || o.stairs == 0) continue;
        // A negative margin, where the climb costs more than is held, stands out in the wall's
        // red.
        vec4 color = o.Margin() < 0 ? wallColor : ink;
        canvas.Text(at(o.along, std::max(o.need, o.from) + 0.8f), fmt::format("{:+d}", o.Margin()), 12, color,
                    {0.5f, 1});
    }
    // The autoplayer: its height over its place along the track, frame by frame, up to where it
    // leaves the picture.
    float along = 0, lastHeight = 0;
    // A negative x marks that there is no earlier point yet, so the first frame draws no line.
    vec2 last{-1};
    for (const glm::vec3& p : bot.path) {
        // The previous place, less 1 and not below 0, goes into each projection, so the frames
        // have to be taken in the order they were played.
        along = s.track.Project({p.x, p.z}, std::max(0.0f, along - 1));
        vec2 q = at(along, p.y);
        // Leaves out a segment only when both its ends are above the top; one that crosses the
        // edge is drawn, with its high end held there.
        if (last.x >= 0 && std::min(lastHeight, p.y) <= top) canvas.Line(last, q, 2, botColor);
        last = q;
        lastHeight = p.y;
    }
    // Drawn after the contents so that no bar or zone covers the border.
    canvas.FrameRect(from, to, 1, faint);
    canvas.Text(
        {from.x, from.y - 22},
        "side profile: height over distance along the track; the autoplayer in blue; over each climb the "
        "stairs it leaves (held minus its cost)",
        15, ink);
}

// The position is a copy that moves right with each entry, so all entries share one row and
// nothing wraps.
void DrawLegend(Canvas& canvas, vec2 at) {
    struct Entry {
        const char* name;
        vec4 color;
    };
    // Uses the constants and the colour function the panels use, so a changed colour shows up here
    // too.
    const Entry entries[] = {{"ground", groundColor},
                             {"track", trackColor},
                             {"wall", wallColor},
                             {"stair block", stairColor},
                             {"coin", coinColor},
                             {"magnet (M)", PowerUpColor("magnet")},
                             {"x2 (2)", PowerUpColor("x2")},
                             {"through (T)", PowerUpColor("through")},
                             {"moving prop", propColor},
                             {"speed zone", speedColor},
                             {"gravity volume", gravityColor},
                             {"bonus step", stepColor},
                             {"autoplayer", botColor}};
    for (const Entry& e : entries) {
        canvas.FillRect(at, at + vec2(16, 16), e.color);
        canvas.Text(at + vec2(22, 8), e.name, 14, ink, {0, 0.5f});
        // The swatch takes 16 pixels and the gap to the name 6, so an advance of 30 plus the
        // name's width leaves 8 before the next swatch.
        at.x += 30 + canvas.TextSize(e.name, 14).x;
    }
}

std::string Title(const LevelMeasure& level, const TrialRun& bot) {
    std::string positions =
        level.positions.empty() ? "not in the order" : fmt::format("position {}", level.positions.front());
    // A dash stands for a level with no margin to report, so it is not mistaken for 0.
    std::string margin = level.budget.tightestMargin ? std::to_string(*level.budget.tightestMargin) : "-";
    std::string result = !bot.ended ? "did not end"
                         : bot.won  ? fmt::format("won on x{}", bot.bonusStep)
                                    : "lost";
    return fmt::format(
        "Level_{}  ·  {}  ·  stair step {:.1f}  ·  {:.0f} long, {:.1f} s  ·  tightest margin {}  ·  "
        "difficulty {:.1f}  ·  autoplayer {}",
        level.map, positions, level.stairStep, level.survey.track.Length(), level.survey.duration, margin,
        level.difficulty.Total(), result);
}

}  // namespace

bool DrawLevel(const LevelMeasure& level, const TrialRun& bot, const std::filesystem::path& file) {
    Canvas canvas(levelPictureWidth, levelPictureHeight, paper);
    canvas.Text({20, 14}, Title(level, bot), 20, ink);
    // The panels leave room for what is drawn outside them: height numbers to the left of x 60,
    // the profile's heading 22 pixels above 640, and its distance numbers between 920 and the
    // legend at 960.
    DrawTopView(canvas, level, {60, 50}, {levelPictureWidth - 30.0f, 590});
    DrawProfile(canvas, level, bot, {60, 640}, {levelPictureWidth - 30.0f, 920});
    DrawLegend(canvas, {20, 960});
    return canvas.Save(file);
}

// Gives a process-style result: 0 once the picture is saved, 1 on any failure.
int DrawLevelPicture(const std::filesystem::path& assetsRoot, const std::string& map,
                     const std::filesystem::path& out, const PlayTrial& play) {
    std::optional<LevelMeasure> measured;
    TrialRun bot;
    std::string error;
    {
        // Lives only for the measuring and the play; the messages this function prints itself come
        // after the block has ended.
        QuietConsole quiet(false);
        // The name is checked before it is used to look for a file. A non-empty answer is the
        // reason for refusing it and goes into the error text.
        if (std::string why = engine::AssetDatabase::CheckPath(game::LevelManager::LEVEL_PATH + map);
            !why.empty())
            error = fmt::format("map name \"{}\" is refused: {}", map, why);
        else if (!LevelFileExists(assetsRoot, map))
            error = "no level file";
        else
            measured = MeasureLevel(assetsRoot, map, error);
        if (measured && play && !measured->positions.empty()) bot = play(measured->positions.front(), true);
    }
    // Covers a refused name, an absent file and a failed load alike, since each leaves the measure
    // empty and sets the error.
    if (!measured) {
        fmt::print(stderr, "levels draw: Level_{}: {}\n", map, error);
        return 1;
    }
    if (!DrawLevel(*measured, bot, out)) return 1;
    fmt::print("Level_{}: {} ({}x{})\n", map, out.string(), levelPictureWidth, levelPictureHeight);
    return 0;
}

}  // namespace authoring
