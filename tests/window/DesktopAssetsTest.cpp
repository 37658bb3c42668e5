#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "game/data/PowerUps.h"

namespace {

// The committed sprites, sounds, skies and the showcase scene load without a single error line.
TEST(DesktopAssets, SpritesSoundsSkiesAndTheShowcaseLoadCleanly) {
    engine::MemoryLogSink log;
    engine::World world;
    for (const char* name : {"button_green", "button_grey", "icon_coin", "icon_sound_on", "icon_sound_off",
                             "icon_replay", "icon_shop", "star_on", "star_off", "daily_cell",
                             "daily_cell_today", "daily_cell_claimed", "panel", "ring"}) {
        auto sprite = world.Assets().Load<const engine::Sprite>(std::string("Sprites/") + name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_GE(sprite->width, 100) << name;
    }
    for (int id = 1; id <= 6; ++id)
        EXPECT_TRUE(world.Assets().Load<engine::Material>("Materials/Sky_" + std::to_string(id))) << id;
    // Each power-up's icon and the material of its pick-up.
    for (const game::PowerUp& power : game::powerUps) {
        auto icon = world.Assets().Load<const engine::Sprite>(power.icon);
        ASSERT_TRUE(icon) << power.icon;
        EXPECT_GE(icon->width, 100) << power.icon;
        EXPECT_TRUE(world.Assets().Load<engine::Material>(std::string("Materials/") + power.material))
            << power.tag;
    }
    ASSERT_TRUE(world.Scenes().LoadScene("showcase"));
    world.Frame(1.0 / 60);
    EXPECT_EQ(world.Scenes().Current().name, "showcase");
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The eight effects in the sound manager's order, then the music: each audible, short unless it is
// the music, and none a copy of another.
TEST(DesktopAssets, TheEffectsAreShortAudibleAndDistinct) {
    engine::World world;
    const std::vector<std::string> effects{"click",      "coin",         "power_up", "stair_placed",
                                           "level_lost", "stair_pickup", "wall_hit", "level_won"};
    std::set<std::vector<std::int16_t>> seen;
    for (const std::string& name : effects) {
        auto clip = world.Assets().Load<const engine::AudioClip>("Sounds/" + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->Length(), 0.05) << name;
        EXPECT_LT(clip->Length(), 2.0) << name;
        int peak = 0;
        for (std::int16_t s : clip->samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 8000) << name;
        EXPECT_TRUE(seen.insert(clip->samples).second) << name;
    }
    auto music = world.Assets().Load<const engine::AudioClip>("Sounds/music_loop");
    ASSERT_TRUE(music);
    EXPECT_GT(music->Length(), 10);
    // A loop without a click where it joins: both ends are silent.
    EXPECT_LT(std::abs(int(music->samples.front())), 200);
    EXPECT_LT(std::abs(int(music->samples.back())), 200);
}

}  // namespace
