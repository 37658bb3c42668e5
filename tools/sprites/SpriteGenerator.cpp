// Draws the game's UI sprites into PNG files: stackrise_sprites <font file> <output folder>.
// Every sprite shares one look: flat colours with a soft top gloss, a darker lip below for
// pressable things, white glyphs, and navy shadows.
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Glyphs.h"
#include "Raster.h"
#include "Sdf.h"
#include "ShopPictures.h"

using glm::vec2;
using glm::vec4;
using sprites::Raster;

namespace {

// Colours are straight-alpha RGBA in 0..1. ShopPictures.cpp repeats this shadow colour as a
// literal, so change both to keep the shop pictures matching.
const vec4 kShadow{0.10f, 0.12f, 0.30f, 0.35f};
const vec4 kWhite{1, 1, 1, 1};
const vec4 kGloss{1, 1, 1, 0.22f};
const vec4 kGreen{0.33f, 0.80f, 0.33f, 1};
const vec4 kOrange{1.0f, 0.60f, 0.14f, 1};
const vec4 kBlue{0.22f, 0.58f, 1.0f, 1};
const vec4 kPurple{0.62f, 0.40f, 0.95f, 1};
const vec4 kTeal{0.10f, 0.74f, 0.72f, 1};
const vec4 kRed{0.95f, 0.30f, 0.34f, 1};
const vec4 kGrey{0.62f, 0.66f, 0.74f, 1};
const vec4 kGold{1.0f, 0.80f, 0.16f, 1};

// Scales the colour and keeps alpha; a smaller `k` is darker.
vec4 Darker(vec4 c, float k = 0.72f) {
    return {glm::vec3(c) * k, c.a};
}
// Blends toward white and keeps alpha. Here a larger `k` has the stronger effect, the reverse of
// Darker: a channel of 0.62 at 0.3 becomes 0.62 + 0.38 * 0.3 = 0.734.
vec4 Lighter(vec4 c, float k = 0.3f) {
    return {glm::mix(glm::vec3(c), glm::vec3(1), k), c.a};
}

// State shared by the drawing functions. main fills `folder` and `glyphs` before the first sprite,
// because Save and ShopPictures build paths from one and Label takes its letters from the other.
std::string folder;
sprites::Glyphs glyphs;
// Counts sprites that could not be written and documents that could not be parsed; main turns it
// into the exit status.
int failures = 0;

// A failed write is reported and counted rather than ending the run, so the remaining sprites are
// still attempted.
void Save(const Raster& r, const std::string& name) {
    std::string file = folder + "/" + name + ".png";
    if (!r.Save(file)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        ++failures;
    }
}

// A pressable slab: a darker lip under a face with a vertical gradient and a gloss on its top part.
void Slab(Raster& r, const Raster::Shape& face, vec4 base, float lip, float top, float bottom) {
    // The lip already sits `lip` pixels below the face, so the shadow goes 4 further down to show
    // beneath it.
    r.Shadow(face, {0, lip + 4}, 10, kShadow);
    // Subtracting from the sample point moves the drawn shape the opposite way, here down. The
    // face laid next covers all of this copy but its lower edge.
    r.Fill([&](vec2 p) { return face(p - vec2(0, lip)); }, Darker(base));
    r.Fill(face, sprites::Vertical(Lighter(base, 0.28f), base, top, bottom));
    // The gloss ends 42% of the way down the face: for a button with rows 12 to 128 that is about
    // row 60.7.
    float glossEdge = top + (bottom - top) * 0.42f;
    // max() intersects two regions: the face shrunk by 6 pixels, and everything above the gloss
    // edge.
    r.Fill([&](vec2 p) { return std::max(face(p) + 6, p.y - glossEdge); }, kGloss);
}

void Button(const std::string& name, vec4 base) {
    Raster r(384, 160);
    // The box covers rows 70 - 58 = 12 to 70 + 58 = 128, the same two numbers passed to Slab for
    // its gradient. Move them together.
    auto face = [](vec2 p) { return sprites::RoundedBox(p, {192, 70}, {180, 58}, 50); };
    Slab(r, face, base, 10, 12, 128);
    Save(r, name);
}

// A round button or badge of `base`, ready for a white glyph in its middle.
Raster Round(vec4 base, int size = 200) {
    Raster r(size, size);
    float s = float(size), radius = s * 0.43f;
    // The centre sits a little above the middle to leave room for lip and shadow. At size 200 it
    // is (100, 94) with radius 86, so the face covers rows 8 to 180 and the lip reaches 188.
    vec2 c{s * 0.5f, s * 0.47f};
    auto face = [=](vec2 p) { return sprites::Circle(p, c, radius); };
    Slab(r, face, base, s * 0.04f, c.y - radius, c.y + radius);
    r.Fill([=](vec2 p) { return std::abs(sprites::Circle(p, c, radius - s * 0.035f)) - s * 0.012f; },
           vec4(1, 1, 1, 0.55f));
    return r;
}

// White text with a dark outline, centred.
void Label(Raster& r, const std::string& text, float pixels, vec2 centre, vec4 outline) {
    // The mask has to match the raster's size, since FillMask pairs them pixel by pixel.
    auto mask = glyphs.Mask(text, pixels, centre, r.Width(), r.Height());
    auto bold = sprites::Glyphs::Grow(mask, r.Width(), r.Height(), 2);
    // The outline grows from the already thickened letters, so it reaches 5 pixels beyond the
    // white. It must go first, or it would cover them.
    r.FillMask(sprites::Glyphs::Grow(bold, r.Width(), r.Height(), 5), outline);
    r.FillMask(bold, kWhite);
}

void Panel() {
    Raster r(800, 960);
    auto face = [](vec2 p) { return sprites::RoundedBox(p, {400, 470}, {380, 450}, 64); };
    r.Shadow(face, {0, 14}, 18, kShadow);
    r.Fill(face, vec4(0.78f, 0.85f, 0.97f, 1));
    // Shrinking the face by 10 leaves the bluish fill beneath as a border of that width.
    r.Fill([&](vec2 p) { return face(p) + 10; },
           sprites::Vertical(kWhite, vec4(0.93f, 0.95f, 1, 1), 30, 920));
    Save(r, "panel");
    Raster header(800, 200);
    // The band spans columns 20 to 780, like the panel's face, so the two sprites line up when
    // stacked at the same scale.
    auto band = [](vec2 p) { return sprites::RoundedBox(p, {400, 90}, {380, 70}, 56); };
    Slab(header, band, kBlue, 10, 20, 160);
    Save(header, "panel_header");
}

void Pill(const std::string& name, int w, int h, vec4 color) {
    Raster r(w, h);
    float fw = float(w), fh = float(h);
    r.Fill(
        [=](vec2 p) {
            // The 2-pixel inset keeps the anti-aliased edge off the canvas border. The radius
            // equals the half height, which makes the ends semicircles; it ignores the width, so
            // `w` should not be less than `h`.
            return sprites::RoundedBox(p, {fw / 2, fh / 2}, {fw / 2 - 2, fh / 2 - 2}, fh / 2 - 2);
        },
        color);
    Save(r, name);
}

void BarFill() {
    Raster r(600, 56);
    // Same canvas as "bar_back" but inset 6 pixels instead of 2, so 4 pixels of the back stay
    // visible around a full bar laid over it.
    auto face = [](vec2 p) { return sprites::RoundedBox(p, {300, 28}, {294, 22}, 22); };
    r.Fill(face, sprites::Vertical(vec4(1, 0.9f, 0.35f, 1), kOrange, 6, 50));
    r.Fill([&](vec2 p) { return std::max(face(p) + 5, p.y - 24); }, vec4(1, 1, 1, 0.35f));
    Save(r, "bar_fill");
}

void Coin() {
    Raster r(160, 160);
    vec2 c{80, 78};
    r.Shadow([&](vec2 p) { return sprites::Circle(p, c, 66); }, {0, 6}, 8, kShadow);
    // The coin's thickness: the same disc in a darker gold, 5 pixels lower, mostly hidden by the
    // face.
    r.Fill([&](vec2 p) { return sprites::Circle(p, c + vec2(0, 5), 66); }, vec4(0.86f, 0.52f, 0.05f, 1));
    r.Fill([&](vec2 p) { return sprites::Circle(p, c, 66); },
           sprites::Vertical(vec4(1, 0.9f, 0.35f, 1), kGold, 12, 144));
    // A raised rim 8 pixels wide, from radius 46 to 54.
    r.Fill([&](vec2 p) { return std::abs(sprites::Circle(p, c, 50)) - 4; }, vec4(0.90f, 0.58f, 0.08f, 1));
    auto star = sprites::StarPoints(c, 30, 13);
    // The star's own drop shadow, 3 pixels lower; the bright star has to follow it.
    r.Fill([&](vec2 p) { return sprites::Polygon(p - vec2(0, 3), star); }, vec4(0.86f, 0.52f, 0.05f, 1));
    r.Fill([&](vec2 p) { return sprites::Polygon(p, star); }, vec4(1, 0.97f, 0.7f, 1));
    r.Fill(
        [&](vec2 p) {
            // The highlight is the overlap of a disc inside the coin with one shifted up and left.
            // It is laid last, so it also tints the star.
            return std::max(sprites::Circle(p, c, 60), sprites::Circle(p, c + vec2(-18, -26), 44));
        },
        vec4(1, 1, 1, 0.28f));
    Save(r, "icon_coin");
}

void Magnet() {
    Raster r = Round(kBlue);
    vec2 c{100, 90};
    auto body = [&](vec2 p) {
        // Angles turn toward +y, which is down, so 0 to 180 is the lower half and the U opens
        // upward. The arc's ends lie at row 98, where the legs stop, and its thickness of 26
        // equals their width, so the joins are flush.
        float u = sprites::Arc(p, c + vec2(0, 8), 34, 26, 0, 180);
        float legs = std::min(sprites::RoundedBox(p, c + vec2(-34, -10), {13, 18}, 2),
                              sprites::RoundedBox(p, c + vec2(34, -10), {13, 18}, 2));
        return std::min(u, legs);
    };
    // A darker copy of the glyph, 5 pixels lower, gives it relief on the badge. It must be painted
    // before the glyph itself.
    r.Fill([&](vec2 p) { return body(p - vec2(0, 5)); }, Darker(kBlue, 0.55f));
    r.Fill(body, kRed);
    for (float side : {-34.0f, 34.0f})
        r.Fill(
            [&](vec2 p) {
                // The pale tips cover rows 58 to 74, overlapping the legs, which begin at row 62,
                // and standing 4 pixels above them.
                return sprites::RoundedBox(p, c + vec2(side, -24), {13, 8}, 2);
            },
            vec4(0.92f, 0.94f, 1, 1));
    Save(r, "icon_magnet");
}

void Double() {
    Raster r = Round(kPurple);
    Label(r, "x2", 92, {100, 92}, Darker(kPurple, 0.5f));
    Save(r, "icon_x2");
}

void Through() {
    Raster r = Round(kTeal);
    auto ghost = [](vec2 p) {
        float dome = sprites::Circle(p, {100, 78}, 38);
        // The skirt starts at row 78, the dome's widest point, and is as wide as the dome, so the
        // sides run on without a step.
        float skirt = sprites::RoundedBox(p, {100, 104}, {38, 26}, 2);
        float body = std::min(dome, skirt);
        // Bites out of the hem: each circle reaches up to row 124 while the skirt ends at row 130,
        // leaving three notches 6 pixels deep.
        for (float x : {75.0f, 100.0f, 125.0f})
            body = sprites::Subtract(body, sprites::Circle(p, {x, 134}, 10));
        return body;
    };
    r.Fill([&](vec2 p) { return ghost(p - vec2(0, 5)); }, Darker(kTeal, 0.55f));
    r.Fill(ghost, kWhite);
    for (float x : {86.0f, 114.0f})
        r.Fill(
            [&](vec2 p) {
                // A radius equal to the half width makes each eye an upright capsule.
                return sprites::RoundedBox(p, {x, 82}, {6, 10}, 6);
            },
            vec4(0.12f, 0.3f, 0.4f, 1));
    Save(r, "icon_through");
}

float Speaker(vec2 p) {
    std::vector<vec2> cone{{58, 82}, {78, 82}, {104, 58}, {104, 142}, {78, 118}, {58, 118}};
    // Subtracting 3 pushes the outline outward by 3 pixels and rounds its corners. Other glyphs
    // use the same trick on their polygons.
    return sprites::Polygon(p, cone) - 3;
}

void Sound() {
    Raster on = Round(kGreen);
    auto waves = [](vec2 p) {
        // Both arcs share a centre level with the middle of the cone and open 50 degrees either
        // side of +x, so they spread to the right.
        return std::min(sprites::Arc(p, {104, 100}, 22, 10, -50, 50),
                        sprites::Arc(p, {104, 100}, 42, 10, -50, 50));
    };
    on.Fill([&](vec2 p) { return std::min(Speaker(p), waves(p)); }, kWhite);
    Save(on, "icon_sound_on");
    Raster off = Round(kGrey);
    auto cross = [](vec2 p) {
        // The cross takes the place of the waves; the speaker comes from the same function, so it
        // does not shift between the two icons.
        return std::min(sprites::Capsule(p, {122, 80}, {150, 120}, 7),
                        sprites::Capsule(p, {150, 80}, {122, 120}, 7));
    };
    off.Fill([&](vec2 p) { return std::min(Speaker(p), cross(p)); }, kWhite);
    Save(off, "icon_sound_off");
}

void Replay() {
    Raster r = Round(kOrange);
    auto arrow = [](vec2 p) {
        // The sweep of 270 degrees leaves a gap from 250 to 340 degrees, at the upper right
        // because +y is down.
        float ring = sprites::Arc(p, {100, 96}, 38, 16, -20, 250);
        // The head's base lies by the arc's end at -20 degrees, near (136, 83), and its tip points
        // up into the gap. A change to the arc's start or radius means moving these points.
        std::vector<vec2> head{{128, 52}, {146, 88}, {108, 86}};
        return std::min(ring, sprites::Polygon(p, head) - 2);
    };
    r.Fill([&](vec2 p) { return arrow(p - vec2(0, 4)); }, Darker(kOrange, 0.6f));
    r.Fill(arrow, kWhite);
    Save(r, "icon_replay");
}

void Shop() {
    Raster r = Round(kPurple);
    auto cart = [](vec2 p) {
        std::vector<vec2> basket{{62, 70}, {146, 70}, {134, 112}, {76, 112}};
        float body = sprites::Polygon(p, basket) - 3;
        // The strokes share end points, (58, 58) here and (76, 122) with the base, so their round
        // caps merge into smooth bends.
        float handle =
            std::min(sprites::Capsule(p, {40, 58}, {58, 58}, 6), sprites::Capsule(p, {58, 58}, {76, 122}, 6));
        float base = sprites::Capsule(p, {76, 122}, {136, 122}, 6);
        // The wheels begin at row 132 and the base stroke ends at row 128, which leaves a 4-pixel
        // gap.
        float wheels = std::min(sprites::Circle(p, {84, 142}, 10), sprites::Circle(p, {128, 142}, 10));
        return std::min(std::min(body, handle), std::min(base, wheels));
    };
    r.Fill([&](vec2 p) { return cart(p - vec2(0, 4)); }, Darker(kPurple, 0.55f));
    r.Fill(cart, kWhite);
    Save(r, "icon_shop");
}

void Close() {
    Raster r = Round(kRed, 140);
    r.Fill(
        [](vec2 p) {
            // These are pixels of the 140-pixel badge, whose centre is about (70, 66), where the
            // strokes cross. They do not scale with the size given to Round.
            return std::min(sprites::Capsule(p, {48, 44}, {92, 88}, 9),
                            sprites::Capsule(p, {92, 44}, {48, 88}, 9));
        },
        kWhite);
    Save(r, "icon_close");
}

void Video() {
    Raster r(160, 160);
    auto body = [](vec2 p) { return sprites::RoundedBox(p, {80, 80}, {60, 46}, 16); };
    r.Fill(body, kWhite);
    // The triangle's corners average to (80, 80), the middle of the canvas, so it looks balanced
    // although its box is off centre.
    std::vector<vec2> play{{66, 56}, {108, 80}, {66, 104}};
    r.Fill([&](vec2 p) { return sprites::Polygon(p, play) - 3; }, kOrange);
    Save(r, "icon_video");
}

void Stair() {
    Raster r(160, 160);
    auto steps = [](vec2 p) {
        // Outline of three steps climbing to the right, closed along the bottom at row 140.
        std::vector<vec2> v{{20, 140}, {20, 112}, {56, 112}, {56, 80},
                            {92, 80},  {92, 48},  {140, 48}, {140, 140}};
        return sprites::Polygon(p, v) - 4;
    };
    r.Shadow(steps, {0, 6}, 8, kShadow);
    // The lip is the same outline 6 pixels lower; the gradient-filled front then hides the rest of
    // it.
    r.Fill([&](vec2 p) { return steps(p - vec2(0, 6)); }, Darker(kOrange));
    r.Fill(steps, sprites::Vertical(Lighter(kOrange, 0.35f), kOrange, 48, 140));
    Save(r, "icon_stair");
}

// The window's (and launcher's) icon: an orange staircase climbing a sky-blue tile, a coin on top.
void AppIcon() {
    Raster r(256, 256);
    auto tile = [](vec2 p) { return sprites::RoundedBox(p, {128, 128}, {120, 120}, 52); };
    r.Fill(tile, sprites::Vertical(vec4(0.55f, 0.85f, 1, 1), vec4(0.20f, 0.52f, 0.98f, 1), 8, 248));
    r.Fill([&](vec2 p) { return std::max(tile(p) + 4, p.y - 96); }, kGloss);
    auto steps = [](vec2 p) {
        std::vector<vec2> v{{40, 216},  {40, 180},  {86, 180},  {86, 140},
                            {132, 140}, {132, 100}, {216, 100}, {216, 216}};
        return sprites::Polygon(p, v) - 5;
    };
    // Intersecting with the tile shrunk by 6 keeps the stairs clear of its edge and rounded
    // corners, even if the points move.
    r.Fill([&](vec2 p) { return std::max(steps(p - vec2(0, 8)), tile(p) + 6); }, Darker(kOrange));
    r.Fill([&](vec2 p) { return std::max(steps(p), tile(p) + 6); },
           sprites::Vertical(Lighter(kOrange, 0.35f), kOrange, 100, 216));
    // The coin is centred over the top step, which runs from column 132 to 216, and with its lip
    // reaches row 96, where the step's grown edge lies at 95. It appears to rest there; move both
    // together.
    vec2 c{174, 62};
    r.Fill([&](vec2 p) { return sprites::Circle(p, c + vec2(0, 4), 30); }, vec4(0.86f, 0.52f, 0.05f, 1));
    r.Fill([&](vec2 p) { return sprites::Circle(p, c, 30); },
           sprites::Vertical(vec4(1, 0.9f, 0.35f, 1), kGold, 32, 92));
    auto star = sprites::StarPoints(c, 15, 7);
    r.Fill([&](vec2 p) { return sprites::Polygon(p, star); }, vec4(1, 0.97f, 0.7f, 1));
    Save(r, "app_icon");
}

void Stars() {
    // Both pairs must deduce to the same type for the braced list to compile. The names become
    // const char* despite their different lengths.
    for (auto [name, color] :
         {std::pair{"star_on", kGold}, std::pair{"star_off", vec4(0.80f, 0.84f, 0.92f, 1)}}) {
        Raster r(160, 160);
        // The centre is below the canvas middle because a star reaches higher than it hangs: its
        // tips lie at row 16 and, at the bottom, at about row 143.
        auto star = sprites::StarPoints({80, 86}, 70, 32);
        auto shape = [&](vec2 p) { return sprites::Polygon(p, star) - 6; };
        r.Shadow(shape, {0, 6}, 8, kShadow);
        r.Fill(shape, Darker(color, 0.78f));
        // The insets count from the grown outline: adding 9 after the 6 already subtracted puts
        // this edge 3 pixels inside the polygon, leaving a dark 9-pixel rim.
        r.Fill([&](vec2 p) { return shape(p) + 9; },
               sprites::Vertical(Lighter(color, 0.35f), color, 20, 150));
        r.Fill([&](vec2 p) { return std::max(shape(p) + 14, p.y - 80); }, kGloss);
        Save(r, name);
    }
}

void DailyCells() {
    // One look of the calendar cell: a flat border colour and the two ends of the inner gradient.
    struct Cell {
        const char* name;
        vec4 border, top, bottom;
    };
    const Cell cells[] = {{"daily_cell", vec4(0.78f, 0.85f, 0.97f, 1), kWhite, vec4(0.92f, 0.95f, 1, 1)},
                          {"daily_cell_today", kOrange, vec4(1, 0.97f, 0.8f, 1), vec4(1, 0.9f, 0.55f, 1)},
                          {"daily_cell_claimed", vec4(0.55f, 0.80f, 0.55f, 1), vec4(0.88f, 0.97f, 0.88f, 1),
                           vec4(0.76f, 0.92f, 0.76f, 1)}};
    for (const Cell& cell : cells) {
        Raster r(220, 260);
        // The geometry does not depend on the cell, so the looks can be swapped without a shift.
        auto face = [](vec2 p) { return sprites::RoundedBox(p, {110, 126}, {100, 118}, 30); };
        r.Shadow(face, {0, 6}, 8, kShadow);
        r.Fill(face, cell.border);
        r.Fill([&](vec2 p) { return face(p) + 8; }, sprites::Vertical(cell.top, cell.bottom, 10, 244));
        Save(r, cell.name);
    }
    Raster tick(120, 120);
    tick.Fill([](vec2 p) { return sprites::Circle(p, {60, 60}, 54); }, kGreen);
    tick.Fill(
        [](vec2 p) {
            // The two strokes meet at (52, 80), where their round ends form the elbow.
            return std::min(sprites::Capsule(p, {34, 62}, {52, 80}, 8),
                            sprites::Capsule(p, {52, 80}, {88, 42}, 8));
        },
        kWhite);
    Save(tick, "icon_tick");
}

void Plain() {
    Raster circle(128, 128);
    circle.Fill([](vec2 p) { return sprites::Circle(p, {64, 64}, 62); }, kWhite);
    Save(circle, "circle");
    Raster ring(128, 128);
    // The band runs from radius 46 to 62, so its outer edge matches the plain circle's.
    ring.Fill([](vec2 p) { return std::abs(sprites::Circle(p, {64, 64}, 54)) - 8; }, kWhite);
    Save(ring, "ring");
}

// The shop's pictures of each skin and sky, drawn from the assets beside the sprites folder.
void ShopPictures() {
    auto draw = [](const std::string& source, const std::string& name, auto picture) {
        // Sources are looked up in the parent of the output folder, so the output folder must sit
        // beside Characters and Materials.
        std::ifstream in(folder + "/../" + source);
        // With exceptions turned off, bad syntax yields a discarded value instead of throwing. A
        // file that did not open reads as empty input and ends up the same way.
        nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
        if (document.is_discarded()) {
            std::fprintf(stderr, "cannot read %s\n", source.c_str());
            ++failures;
            return;
        }
        Save(picture(document, 200), name);
    };
    // The counts are fixed: a further skin or sky needs its loop's limit raised as well as its
    // file added.
    for (int skin = 1; skin <= 3; ++skin)
        draw("Characters/skin_" + std::to_string(skin) + ".figure.json", "shop_skin_" + std::to_string(skin),
             sprites::SkinPicture);
    for (int sky = 1; sky <= 4; ++sky)
        draw("Materials/Sky_" + std::to_string(sky) + ".mat.json", "shop_sky_" + std::to_string(sky),
             sprites::SkyPicture);
}

}  // namespace

int main(int argc, char** argv) {
    // argc includes the program's own name. Wrong usage returns 2; an unreadable font or a failed
    // sprite returns 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <font file> <output folder>\n", argv[0]);
        return 2;
    }
    // Checked before drawing, so a bad font stops the run with no sprite written.
    if (!glyphs.Open(argv[1])) {
        std::fprintf(stderr, "cannot read the font %s\n", argv[1]);
        return 1;
    }
    folder = argv[2];
    Button("button_green", kGreen);
    Button("button_orange", kOrange);
    Button("button_blue", kBlue);
    Button("button_purple", kPurple);
    Button("button_grey", kGrey);
    Panel();
    Pill("hud_pill", 360, 112, vec4(0.06f, 0.08f, 0.24f, 0.38f));
    Pill("pill", 360, 112, vec4(1));
    Pill("bar_back", 600, 56, vec4(0.06f, 0.08f, 0.24f, 0.35f));
    BarFill();
    Coin();
    Magnet();
    Double();
    Through();
    Sound();
    Replay();
    Shop();
    Close();
    Video();
    Stair();
    AppIcon();
    Stars();
    DailyCells();
    Plain();
    ShopPictures();
    // Failures do not stop earlier work, so a status of 1 can come with most sprites written.
    return failures == 0 ? 0 : 1;
}
