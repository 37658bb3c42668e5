#pragma once

namespace game {

/// Tags that the objects of a level carry; a power-up's pick-up carries the tag of its row in
/// PowerUps.h.
struct Tag {
    static constexpr const char* wall = "wall";
    /// A stair block the runner placed.
    static constexpr const char* playerstair = "playerstair";
    /// A step of the bonus staircase.
    static constexpr const char* end = "end";
    static constexpr const char* coin = "coin";
    /// A stair block to pick up.
    static constexpr const char* stair = "stair";
    static constexpr const char* rotateLeft = "rotateLeft";
    static constexpr const char* rotateRight = "rotateRight";
    /// Ground the runner lands on (a solid collider).
    static constexpr const char* land = "land";
    static constexpr const char* player = "player";
    static constexpr const char* point = "point";
    /// A speed zone.
    static constexpr const char* maxspeed = "maxspeed";
    /// A volume that makes the runner fall at once.
    static constexpr const char* gravityPoint = "gravitypoint";
};

}  // namespace game
