/*
 * Turns calls that place things by distance along a track into the JSON object tree of a level.
 * The laying methods get position and heading from the track and append finished nodes to the
 * lists of obstacles, pick-ups, volumes and props. Build then adds the runner, ways, ground,
 * corners, camera path and bonus staircase and links them by id. Order matters: raised ground must
 * be laid before what stands on it, and BonusStaircase must run before Props and Build, since it
 * sets the length of the last leg.
 */
#include "authoring/LevelBuilder.h"

#include <cmath>
#include <stdexcept>

#include "game/data/PowerUps.h"
#include "game/run/Tag.h"

namespace authoring {

namespace {

using nlohmann::json;

// The anchor is scaled down by this and the runner inside it up by the inverse, so the runner
// keeps its world size: 375 / 375 = 1.
constexpr float anchorScale = 1.0f / 375.0f;
constexpr float trackWidth = 3;
constexpr float groundWidth = 4;
constexpr float rowSpacing = 1.0f;
constexpr float wallDepth = 0.5f;
/// Steps of the bonus staircase: 20 of them, 5 ahead and 5 up each, the first 2 up.
constexpr int bonusSteps = 20;
constexpr float bonusSpacing = 5;
constexpr float bonusPadding = 2;
/// The track runs on past the top step so that the anchor carries the runner over all of them.
constexpr float runOut = 4;
// Counted from the foot of the staircase: 19 gaps of 5, and 4 more, make 99.
constexpr float staircaseLength = bonusSpacing * (bonusSteps - 1) + runOut;

json Vec(glm::vec3 v) {
    return json::array({v.x, v.y, v.z});
}

json Component(const char* type, json fields = json::object()) {
    return {{"type", type}, {"fields", std::move(fields)}};
}

// Works on a node without the list too: push_back turns the null that operator[] creates into an
// array. AddChild relies on the same.
void Add(json& node, json component) {
    node["components"].push_back(std::move(component));
}
void AddChild(json& node, json child) {
    node["children"].push_back(std::move(child));
}

json Group(const std::string& name, json children) {
    return {{"name", name}, {"children", std::move(children)}};
}

}  // namespace

LevelBuilder::LevelBuilder(std::string m, Track t, std::vector<glm::vec3> f)
    : map(std::move(m)), track(std::move(t)), flyAround(std::move(f)) {}

// Gives the height of the first raised piece that holds s, both ends included, or 0 when there is
// none. Only pieces laid so far count.
float LevelBuilder::SurfaceAt(float s) const {
    for (const Raised& r : raised)
        if (s >= r.from && s <= r.to) return r.height;
    return 0;
}

// Makes a node at distance s, turned along the track and moved `side` to the right (negative:
// left). `lift` is measured from y = 0, not from the ground, so callers add SurfaceAt where a
// thing stands on raised ground.
json LevelBuilder::Placed(const std::string& name, const std::string& tag, float s, float lift, float side) {
    glm::vec3 at = track.At(s) + track.RightAt(s) * side + glm::vec3(0, lift, 0);
    json node = {{"name", name},
                 {"id", NextId()},
                 {"transform", {{"position", Vec(at)}, {"rotation", Vec({0, track.YawAt(s), 0})}}},
                 {"components", json::array()},
                 {"children", json::array()}};
    if (!tag.empty()) node["tag"] = tag;
    return node;
}

json LevelBuilder::Renderer(const char* mesh, const std::string& material) {
    return Component("MeshRenderer",
                     {{"mesh", mesh}, {"sharedMaterial", {{"asset", "Materials/" + material}}}});
}

// Makes something to look at only: it gets no id, tag or collider. The position is relative to the
// node it is added to.
json LevelBuilder::Visual(const std::string& name, const char* mesh, const std::string& material,
                          glm::vec3 position, glm::vec3 scale, glm::vec3 rotation) {
    json node = {{"name", name},
                 {"transform", {{"position", Vec(position)}, {"scale", Vec(scale)}}},
                 {"components", json::array({Renderer(mesh, material)})}};
    if (rotation != glm::vec3(0)) node["transform"]["rotation"] = Vec(rotation);
    return node;
}

json LevelBuilder::Trigger(glm::vec3 center, glm::vec3 size) {
    return Component("BoxCollider", {{"isTrigger", true}, {"center", Vec(center)}, {"size", Vec(size)}});
}

void LevelBuilder::Stairs(float s, int count) {
    for (int i = 0; i < count; ++i) {
        // Each block asks for the ground under itself, so one row can run up onto raised ground.
        float at = s + rowSpacing * static_cast<float>(i);
        json block = Placed("StairBlock", "stair", at, SurfaceAt(at));
        AddStairParts(block);
        pickups.push_back(std::move(block));
    }
}

void LevelBuilder::AddCoinParts(json& coin) {
    Add(coin, Trigger({0, 0, 0}, {0.8f, 0.8f, 0.4f}));
    Add(coin, Component("RotateCube", {{"rotateSpeed", 120}}));
    // A thin cylinder tipped by 90 degrees about x, so that the disc stands upright.
    AddChild(coin, Visual("Disc", "Cylinder", "Coin", {0, 0, 0}, {0.6f, 0.08f, 0.6f}, {90, 0, 0}));
}

// The trigger reaches from 0.4 below the block's base to 1.0 above it, while the visible block
// fills 0.03 to 0.33.
void LevelBuilder::AddStairParts(json& block) {
    // The volume reaches a little below the ground, for a runner that sank into it at a landing.
    Add(block, Trigger({0, 0.3f, 0}, {1.4f, 1.4f, 0.6f}));
    AddChild(block, Visual("Block", "Box", "StairPickup", {0, 0.18f, 0}, {1.0f, 0.3f, 0.5f}));
}

void LevelBuilder::Coins(float s, int count, float height, float side) {
    for (int i = 0; i < count; ++i) {
        float at = s + rowSpacing * static_cast<float>(i);
        json coin = Placed("Coin", "coin", at, SurfaceAt(at) + height, side);
        AddCoinParts(coin);
        pickups.push_back(std::move(coin));
    }
}

void LevelBuilder::Wall(float s, float height, float sink, float seconds) {
    // Measured from y = 0: a wall of 2 on ground raised by 3 has its top at 5, and WallVolume
    // fills it from 0 up.
    float top = SurfaceAt(s) + height;
    // This refers into `obstacles` and holds only until something else is added there; the pushes
    // below go to `pickups`.
    json& wall = WallVolume("Wall", s, top, trackWidth);
    // It sinks by `sink` and rises again, for ever: the blocks and coins stay over its highest top.
    if (sink > 0) Add(wall, Component("UpDownCube", {{"timeMoving", seconds}, {"moveSpaceY", -sink}}));
    // Taken only by a runner that clears the wall: the block lies just over its top.
    json block = Placed("StairBlockOver", "stair", s, top + 0.7f);
    Add(block, Trigger({0, 0, 0}, {1.0f, 0.6f, 0.6f}));
    AddChild(block, Visual("Block", "Box", "StairPickup", {0, 0, 0}, {1.0f, 0.3f, 0.5f}));
    pickups.push_back(std::move(block));
    // One coin before the wall and one behind it, both set by the wall's top, whatever the ground
    // is under them.
    for (float dz : {-1.4f, 1.4f}) {
        json coin = Placed("CoinOver", "coin", s + dz, top + 1.0f);
        AddCoinParts(coin);
        pickups.push_back(std::move(coin));
    }
}

// Adds a box from y = 0 to `top` by centring it at half its height. The collider gets no size of
// its own, so the node's scale has to shape it.
json& LevelBuilder::WallVolume(const std::string& name, float s, float top, float width) {
    json wall = Placed(name, "wall", s, top / 2);
    wall["transform"]["scale"] = Vec({width, top, wallDepth});
    Add(wall, Renderer("Box", "Wall"));
    Add(wall, Component("BoxCollider", {{"isTrigger", true}}));
    obstacles.push_back(std::move(wall));
    return obstacles.back();
}

// The tag marks the object and also finds its row in the power-up table, which names the orb's
// material. An unknown tag throws before anything is added.
void LevelBuilder::PowerUp(float s, const std::string& tag, float height) {
    const game::PowerUp* row = game::FindPowerUp(tag);
    if (!row) throw std::invalid_argument("no power-up has the tag " + tag);
    json power = Placed("PowerUp_" + tag, tag, s, SurfaceAt(s) + height);
    Add(power, Trigger({0, 0, 0}, {1.0f, 1.0f, 0.6f}));
    Add(power, Component("RotateCube", {{"rotateSpeed", 90}}));
    AddChild(power, Visual("Orb", "Sphere", row->material, {0, 0, 0}, glm::vec3(0.7f)));
    pickups.push_back(std::move(power));
}

// Lays one straight block, turned as the track is at its middle, so it must not span a corner.
// With s 40, length 10 and height 3, the front wall fills 39.5 to 40 and the block 40 to 50,
// SurfaceAt gives 3 over that stretch, and the gravity volume stands at 50.8. The height counts
// from y = 0, so pieces do not stack.
void LevelBuilder::RaisedGround(float s, float length, float height, bool frontWall, bool fall) {
    // Flush with the front face: a runner below the top meets the wall, never the ground's side.
    if (frontWall) WallVolume("FrontWall", s - wallDepth / 2, height, groundWidth);
    json block = Placed("RaisedGround", "land", s + length / 2, height / 2);
    block["transform"]["scale"] = Vec({groundWidth, height, length});
    Add(block, Renderer("Box", "Land"));
    Add(block, Component("BoxCollider"));
    obstacles.push_back(std::move(block));
    raised.push_back({s, s + length, height});
    // A runner that walks off the edge would stay up there otherwise.
    if (fall) GravityVolume(s + length + 0.8f);
}

// Puts a thin curtain across the track from y = 0 to 30, so that a runner coming off an edge
// passes through it while still high up.
void LevelBuilder::GravityVolume(float s) {
    json fall = Placed("GravityPoint", "gravitypoint", s, 0);
    Add(fall, Trigger({0, 15, 0}, {trackWidth, 30, 0.4f}));
    volumes.push_back(std::move(fall));
}

void LevelBuilder::Carrier(float s, const std::string& motion, const std::string& carries) {
    float lift = SurfaceAt(s) + 0.5f;
    // Sliding along x crosses the track only where the track does not run along x itself.
    bool alongX = std::abs(track.RightAt(s).x) < 0.5f;
    // Where the slide crosses the track, the holder starts 1.5 to one side, half of moveSpaceX;
    // otherwise it starts on the centre line.
    json holder = Placed("Carrier_" + motion, "", s, lift, motion == "slide" && !alongX ? -1.5f : 0);
    std::vector<glm::vec3> places = {glm::vec3(0)};
    if (motion == "slide") {
        Add(holder, Component("MoveHorizontal", {{"moveSpaceX", 3}}));
    } else if (motion == "bob") {
        Add(holder, Component("UpDownCube", {{"timeMoving", 1.5}, {"moveSpaceY", 2.5}}));
    } else if (motion == "spin") {
        Add(holder, Component("RotateCube", {{"rotateSpeed", 90}}));
        AddChild(holder, Visual("Hub", "Box", "Prop", {0, -0.3f, 0}, {0.4f, 0.2f, 0.4f}));
        // Two items replace the single one in the middle, opposite each other, so that the turning
        // holder swings both around the hub.
        places = {{-1.6f, 0, 0}, {1.6f, 0, 0}};
    } else {
        // Reached by any motion other than slide, bob and spin.
        Add(holder, Component("RadiusMoving", {{"rotateSpeed", 120}, {"movingSpeed", 3}}));
    }
    for (glm::vec3 at : places) {
        bool coin = carries == "coin";
        // Built by hand and not with Placed, because the position is relative to the holder, which
        // already has its place and heading on the track. Anything but "coin" becomes a stair
        // block.
        json item = {{"name", coin ? "Coin" : "StairBlock"},
                     {"tag", coin ? game::Tag::coin : game::Tag::stair},
                     {"id", NextId()},
                     {"transform", {{"position", Vec(at)}}},
                     {"components", json::array()},
                     {"children", json::array()}};
        if (coin)
            AddCoinParts(item);
        else
            AddStairParts(item);
        AddChild(holder, std::move(item));
    }
    pickups.push_back(std::move(holder));
}

void LevelBuilder::SpeedZone(float s) {
    json zone = Placed("SpeedZone", "maxspeed", s, SurfaceAt(s));
    // The trigger is a curtain 0.5 deep and 30 high; the strip added next is 3 long and has no
    // collider.
    Add(zone, Trigger({0, 15, 0}, {trackWidth, 30, 0.5f}));
    AddChild(zone, Visual("Strip", "Box", "SpeedZone", {0, 0.03f, 0}, {trackWidth, 0.05f, 3}));
    volumes.push_back(std::move(zone));
}

void LevelBuilder::Props(float every) {
    int n = 0;
    // With `every` 20 on a track of 100, props stand at 10, 30, 50 and 70; 90 is not below the
    // limit of 90. `every` must be above 0, or the loop would not end.
    for (float s = every / 2; s < track.Length() - every / 2; s += every, ++n) {
        // Sides alternate while the kinds go round in fours, so clouds and spinners stand on the
        // right, bobbers and birds on the left.
        float side = (n % 2 == 0 ? 1.0f : -1.0f) * 8;
        switch (n % 4) {
            case 0: {
                json cloud = Placed("Cloud", "", s, 7, side);
                Add(cloud, Component("MoveHorizontal", {{"moveSpaceX", 5}}));
                AddChild(cloud, Visual("Puff", "Sphere", "Cloud", {0, 0, 0}, {3, 1.2f, 2}));
                AddChild(cloud, Visual("Puff2", "Sphere", "Cloud", {1.4f, 0.3f, 0}, {2, 1, 1.6f}));
                props.push_back(std::move(cloud));
                break;
            }
            case 1: {
                json bobber = Placed("Bobber", "", s, 1, side);
                Add(bobber, Component("UpDownCube", {{"timeMoving", 2.5}, {"moveSpaceY", 2}}));
                AddChild(bobber, Visual("Cube", "Box", "Prop", {0, 0, 0}, glm::vec3(1.2f)));
                props.push_back(std::move(bobber));
                break;
            }
            case 2: {
                json spinner = Placed("Spinner", "", s, 2, side);
                Add(spinner, Component("RotateCube", {{"rotateSpeed", 45}}));
                AddChild(spinner, Visual("Cube", "Box", "Prop", {0, 0, 0}, {1.5f, 1.5f, 1.5f}, {45, 0, 45}));
                props.push_back(std::move(spinner));
                break;
            }
            default: {
                json bird = Placed("Bird", "", s, 14, side);
                Add(bird, Component("RadiusMoving", {{"rotateSpeed", 60}, {"movingSpeed", 8}}));
                AddChild(bird, Visual("Body", "Sphere", "Cloud", {0, 0, 0}, {0.8f, 0.5f, 1.2f}));
                props.push_back(std::move(bird));
                break;
            }
        }
    }
}

// Stretches the last leg to carry the staircase, so s has to lie on that leg. If the leg starts at
// 120 and s is 200, its new length is 200 + 99 - 120 = 179. The ground, the end stairs and the
// camera path read staircaseAt later.
void LevelBuilder::BonusStaircase(float s) {
    staircaseAt = s;
    std::vector<Leg> legs = track.Legs();
    legs.back().length = s + staircaseLength - track.LegStart(legs.size() - 1);
    track = Track(std::move(legs));
}

// Writes one way per leg, with its points as children and a Way component that lists them by id in
// running order. `wayIds` receives the ways in the order of the legs.
json LevelBuilder::BuildWays(std::vector<int>& wayIds) {
    json ways = json::array();
    const auto& legs = track.Legs();
    for (std::size_t i = 0; i < legs.size(); ++i) {
        // Ways after the first begin 2 past the corner, beyond its trigger, which reaches 1 past
        // it.
        float from = track.LegStart(i) + (i == 0 ? 0.0f : 2.0f);
        float to = track.LegStart(i) + legs[i].length;
        json way = {{"name", "Way" + std::to_string(i + 1)}, {"id", NextId()}, {"children", json::array()}};
        json list = json::array();
        // Sets a point every 10 and one exactly at the end: a first leg of 25 gets 0, 10, 20 and
        // 25. The test comes after the push, so even a very short leg gets a point.
        for (float s = from;; s = std::min(s + 10.0f, to)) {
            json point = {{"name", "Point"},
                          {"tag", "point"},
                          {"id", NextId()},
                          {"transform", {{"position", Vec(track.At(s))}}}};
            // The id has to be read before the node is moved away; the same goes for the way's id
            // below.
            list.push_back(Ref(point["id"]));
            way["children"].push_back(std::move(point));
            if (s >= to) break;
        }
        way["components"] = json::array({Component("Way", {{"listPoints", list}})});
        wayIds.push_back(way["id"]);
        ways.push_back(std::move(way));
    }
    return Group("Ways", std::move(ways));
}

json LevelBuilder::BuildGround() {
    json ground = json::array();
    const auto& legs = track.Legs();
    for (std::size_t i = 0; i < legs.size(); ++i) {
        // From 2 before the leg to 2 past it, so that the corners are covered.
        float length = legs[i].length + 4;
        // The last ground ends 4 past the foot of the staircase, not at the end of the leg: with
        // the leg from 120 and the foot at 200, the length is 86, from 118 to 204.
        if (i + 1 == legs.size()) length = staircaseAt - track.LegStart(i) + 6;
        float mid = track.LegStart(i) - 2 + length / 2;
        glm::vec3 at = track.At(track.LegStart(i)) +
                       Track::Direction(track.YawAt(track.LegStart(i))) * (mid - track.LegStart(i));
        // The block is 1 thick and centred at -0.5, so its top is y = 0, the level that heights
        // are counted from.
        json block = {{"name", "Ground"},
                      {"tag", "land"},
                      {"id", NextId()},
                      {"transform",
                       {{"position", Vec(at + glm::vec3(0, -0.5f, 0))},
                        {"rotation", Vec({0, track.YawAt(track.LegStart(i)), 0})},
                        {"scale", Vec({groundWidth, 1, length})}}},
                      {"components", json::array({Renderer("Box", "Land"), Component("BoxCollider")})}};
        ground.push_back(std::move(block));
    }
    return Group("Ground", std::move(ground));
}

json LevelBuilder::BuildCorners() {
    json corners = json::array();
    const auto& legs = track.Legs();
    // A corner lies where the next leg starts, but its turn is stored with the leg that ends
    // there. The last leg's turn is not used.
    for (std::size_t i = 0; i + 1 < legs.size(); ++i) {
        float s = track.LegStart(i + 1);
        json corner = Placed("Corner", legs[i].turn > 0 ? "rotateRight" : "rotateLeft", s, 0);
        Add(corner, Trigger({0, 1, 0}, {2, 6, 2}));
        corners.push_back(std::move(corner));
    }
    return Group("Corners", std::move(corners));
}

// Nests the magnet in the runner and the runner in the anchor. The ids are taken before any node
// is made, because the runner refers to the magnet and the anchor to the runner; Build links to
// two of them as well.
json LevelBuilder::BuildRunner(int& anchorId, int& runnerId) {
    anchorId = NextId();
    runnerId = NextId();
    int magnetId = NextId();
    json magnet = {{"name", "Magnet"},
                   {"id", magnetId},
                   {"active", false},
                   {"components",
                    // Its own body, so that what enters the volume is not reported to the runner too.
                    json::array({Component("Rigidbody", {{"isKinematic", true}}),
                                 Trigger({0, 0.5f, 1}, {7, 4, 7}), Component("MagnetController")})}};
    // The scale of 375 undoes the anchor's, so sizes from here down are in world units. Sizes on
    // the anchor itself are divided by anchorScale instead: its trigger of 112.5 comes to 0.3 in
    // the world.
    json runner = {{"name", "Runner"},
                   {"tag", "player"},
                   {"id", runnerId},
                   {"transform", {{"position", Vec({0, 0, 0})}, {"scale", Vec(glm::vec3(1 / anchorScale))}}},
                   {"components",
                    json::array({Component("Rigidbody", {{"constraints", "FreezeAll"}}),
                                 Component("BoxCollider", {{"size", Vec({0.8f, 1, 0.8f})}}),
                                 Component("Player", {{"objStair", {{"asset", "Levels/Parts/PlayerStair"}}},
                                                      {"objMagnetController", Ref(magnetId)},
                                                      {"jumpSpeed", 3000},
                                                      {"fallSpeed", 4000}})})},
                   {"children", json::array({magnet})}};
    // The anchor carries the turn at the corners, so that the runner's own tweens never cut it short.
    json anchor = {
        {"name", "Anchor"},
        {"id", anchorId},
        {"transform",
         {{"position", Vec(track.At(0) + glm::vec3(0, 0.5f, 0))},
          {"rotation", Vec({0, track.YawAt(0), 0})},
          {"scale", Vec(glm::vec3(anchorScale))}}},
        {"components", json::array({Component("Rigidbody", {{"isKinematic", true}}),
                                    Trigger({0, 0, 0}, glm::vec3(0.3f / anchorScale)),
                                    Component("RotateMovement", {{"playerRigibody", Ref(runnerId)}})})},
        {"children", json::array({runner})}};
    return anchor;
}

json LevelBuilder::BuildCameraPath(std::vector<int>& pointIds, int& winFxId) {
    glm::vec3 base = track.At(staircaseAt);
    float yaw = track.YawAt(staircaseAt);
    glm::vec3 forward = Track::Direction(yaw), right = Track::Direction(yaw + 90);
    // Fly-around points are relative to the foot of the staircase: x to the right, y up, z ahead.
    // So (0, 16, 10) is 10 along the stairs and 16 above the foot, whichever way the track heads
    // there.
    auto at = [&](float x, float y, float z) { return base + right * x + forward * z + glm::vec3(0, y, 0); };
    json path = json::array();
    for (glm::vec3 p : flyAround) {
        json point = {
            {"name", "CameraPoint"}, {"id", NextId()}, {"transform", {{"position", Vec(at(p.x, p.y, p.z))}}}};
        pointIds.push_back(point["id"]);
        path.push_back(std::move(point));
    }
    winFxId = NextId();
    json fx = {{"name", "WinFx"},
               {"id", winFxId},
               {"active", false},
               {"transform", {{"position", Vec(at(0, 16, 10))}, {"rotation", Vec({0, yaw, 0})}}},
               {"children", json::array()}};
    // Eight pieces stand on a circle of radius 4 that waves up and down: piece 1, at 45 degrees,
    // lies at about (2.83, 2, 2.83). Materials alternate.
    for (int i = 0; i < 8; ++i) {
        float a = glm::radians(45.0f * static_cast<float>(i));
        json piece = Visual("Confetti", "Box", i % 2 ? "WinFx" : "Coin",
                            {std::cos(a) * 4, std::sin(a * 2) * 2, std::sin(a) * 4}, glm::vec3(0.5f),
                            {0, 45.0f * i, 30});
        piece["components"].push_back(Component("RotateCube", {{"rotateSpeed", 180}}));
        fx["children"].push_back(std::move(piece));
    }
    return Group("CameraPath", json::array({Group("Points", std::move(path)), std::move(fx)}));
}

json LevelBuilder::BuildMapColours() {
    json wall = json::array(), land = json::array(), highlight = json::array(), rim = json::array();
    auto colour = [](glm::dvec4 c) { return json::array({c.r, c.g, c.b, c.a}); };
    // Each set adds one entry to all four lists, so that the same index in each list belongs to
    // the same set.
    for (const ColourSet& set : colourSets) {
        wall.push_back(colour(set.wall));
        land.push_back(colour(set.land));
        highlight.push_back(colour(set.highlight));
        rim.push_back(colour(set.rim));
    }
    // The materials are shared: every wall and every piece of ground of the level takes the set.
    return {
        {"name", "MapColors"},
        {"components",
         json::array({Component("MapColorController", {{"mapColorConfig",
                                                        {{"listWallColors", wall},
                                                         {"listLandMainColor", land},
                                                         {"listLandHighlightColor", highlight},
                                                         {"listLandRimColor", rim}}},
                                                       {"landMaterial", {{"asset", "Materials/Land"}}},
                                                       {"wallMaterial", {{"asset", "Materials/Wall"}}}})})}};
}

// Puts the level together once everything is laid. The runner, ways and camera path hand back
// their ids through the arguments, so they have to be built before the Level component that refers
// to them. The lists are copied, not moved, into their groups.
json LevelBuilder::Build() {
    int levelId = NextId();
    std::vector<int> wayIds, cameraIds;
    int anchorId = 0, runnerId = 0, winFxId = 0;
    json children = json::array();
    children.push_back(BuildRunner(anchorId, runnerId));
    children.push_back(BuildWays(wayIds));
    children.push_back(BuildGround());
    children.push_back(BuildCorners());
    children.push_back(Group("Obstacles", obstacles));
    children.push_back(Group("Pickups", pickups));
    children.push_back(Group("Volumes", volumes));
    children.push_back(Group("Props", props));
    children.push_back(BuildCameraPath(cameraIds, winFxId));
    // Only the maker of the bonus steps is stored, at the foot of the staircase; the steps
    // themselves are described by a template, a count and one spacing used both ahead and up.
    json creator = {
        {"name", "EndStairs"},
        {"id", NextId()},
        {"transform",
         {{"position", Vec(track.At(staircaseAt))}, {"rotation", Vec({0, track.YawAt(staircaseAt), 0})}}},
        {"components",
         json::array({Component("EndStairCreator", {{"endStairTemplate", {{"asset", "Levels/Parts/EndStep"}}},
                                                    {"stairCount", bonusSteps},
                                                    {"spacingHorizontal", bonusSpacing},
                                                    {"spacingVertical", bonusSpacing},
                                                    {"bottomPadding", bonusPadding}})})},
        {"children", json::array()}};
    children.push_back(std::move(creator));
    children.push_back(BuildMapColours());

    json ways = json::array(), camera = json::array();
    for (int id : wayIds) ways.push_back(Ref(id));
    for (int id : cameraIds) camera.push_back(Ref(id));
    // The root ties the parts together by id. Its duration of 40 is a starting figure, which the
    // level rebuild computes anew.
    json level = {{"name", "Level_" + map},
                  {"id", levelId},
                  {"components", json::array({Component("Level", {{"player", Ref(runnerId)},
                                                                  {"winFz", Ref(winFxId)},
                                                                  {"target", Ref(anchorId)},
                                                                  {"duration", 40},
                                                                  {"ways", ways},
                                                                  {"cameraPath", camera},
                                                                  {"stairStep", 1.5}})})},
                  {"children", std::move(children)}};
    return {{"objects", json::array({std::move(level)})}};
}

}  // namespace authoring
