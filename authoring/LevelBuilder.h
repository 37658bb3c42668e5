#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "authoring/ColourSet.h"
#include "authoring/Track.h"

namespace authoring {

/// Builds the object tree of one level file: the Level root, the runner on its anchor, the track's
/// ways and ground, and whatever the course places along the track (pick-ups, walls, raised ground,
/// volumes, props). Distances s are measured along the track; heights from the ground under s.
/// The stored points, duration and bonus steps are left to the level rebuild.
class LevelBuilder {
public:
    /// `flyAround`: the camera's points after a win, to the right, up and ahead of the staircase.
    LevelBuilder(std::string map, Track track, std::vector<glm::vec3> flyAround);

    /// Height of the ground at s (raised ground included).
    float SurfaceAt(float s) const;

    /// A row of `count` stair blocks from s on, 1 apart.
    void Stairs(float s, int count);
    /// A row of `count` coins from s on, 1 apart, `height` above the ground and `side` to the right.
    void Coins(float s, int count, float height = 0.5f, float side = 0);
    /// A wall `height` above the ground at s; its volume reaches down to the base ground. A stair
    /// block and two coins sit just above it, for a runner that climbs over. With `sink` above 0 the
    /// wall sinks by that much and rises again, `seconds` each way.
    void Wall(float s, float height, float sink = 0, float seconds = 0);
    /// A power-up pick-up (the tag of a row of game/data/PowerUps.h) `height` above the ground.
    void PowerUp(float s, const std::string& tag, float height);
    /// Raised ground from s for `length`, `height` high, with a forced-fall volume just after it
    /// (unless `fall` is false: higher ground follows). A wall as high as its top stands at its front
    /// edge (unless `frontWall` is false: it is entered from higher ground): ground met from the side
    /// cannot be landed on.
    void RaisedGround(float s, float length, float height, bool frontWall = true, bool fall = true);
    /// A volume across the track at s that makes the runner fall at once.
    void GravityVolume(float s);
    /// A pick-up ("coin" or "stair") carried by a moving holder at s over the track: "slide" sweeps
    /// it across (MoveHorizontal), "bob" lifts it (UpDownCube), "spin" swings two of them round
    /// (RotateCube), "circle" drives it round (RadiusMoving).
    void Carrier(float s, const std::string& motion, const std::string& carries);
    void SpeedZone(float s);
    /// Decorations beside the track that slide, bob, circle or spin.
    void Props(float every);
    /// The bonus staircase's creator at s (the rebuild lays out its steps).
    void BonusStaircase(float s);

    /// The level's colour sets, for the MapColorController it carries.
    void MapColours(const std::vector<ColourSet>& sets) { colourSets = sets; }

    /// The whole file.
    nlohmann::json Build();

private:
    int NextId() { return nextId++; }
    /// An object placed at s, `lift` above the base ground, `side` to the right, turned with the track.
    nlohmann::json Placed(const std::string& name, const std::string& tag, float s, float lift,
                          float side = 0);
    nlohmann::json Renderer(const char* mesh, const std::string& material);
    nlohmann::json Visual(const std::string& name, const char* mesh, const std::string& material,
                          glm::vec3 position, glm::vec3 scale, glm::vec3 rotation = glm::vec3(0));
    nlohmann::json Trigger(glm::vec3 center, glm::vec3 size);
    /// The volume, the spin and the look of a coin, and of a stair block on the ground.
    void AddCoinParts(nlohmann::json& coin);
    void AddStairParts(nlohmann::json& block);
    /// A wall volume at s from the base ground up to `top`, `width` across the track; its node.
    nlohmann::json& WallVolume(const std::string& name, float s, float top, float width);
    nlohmann::json Ref(int id) const { return {{"ref", id}}; }
    nlohmann::json BuildWays(std::vector<int>& wayIds);
    nlohmann::json BuildGround();
    nlohmann::json BuildCorners();
    nlohmann::json BuildRunner(int& anchorId, int& runnerId);
    nlohmann::json BuildMapColours();
    nlohmann::json BuildCameraPath(std::vector<int>& pointIds, int& winFxId);

    struct Raised {
        float from, to, height;
    };

    std::string map;
    Track track;
    std::vector<glm::vec3> flyAround;
    std::vector<ColourSet> colourSets;
    int nextId = 1;
    std::vector<Raised> raised;
    nlohmann::json pickups = nlohmann::json::array();
    nlohmann::json obstacles = nlohmann::json::array();
    nlohmann::json volumes = nlohmann::json::array();
    nlohmann::json props = nlohmann::json::array();
    float staircaseAt = -1;
};

}  // namespace authoring
