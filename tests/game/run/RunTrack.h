#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "RunScene.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/CountDownProcessing.h"
#include "game/run/Level.h"
#include "game/run/Player.h"
#include "game/run/PowerTimer.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/ScaleAnimation.h"
#include "game/screens/SoundManager.h"

namespace run_test {

/// A HUD timer as the game scene holds one: the timer object (hidden) with an icon and a countdown
/// whose first child is the background, which holds the fill image.
inline game::PowerTimer& MakePowerTimer(engine::World& world, const std::string& name,
                                        engine::Transform* parent) {
    engine::Object& o = world.CreateObject(name, parent);
    auto& timer = o.AddComponent<game::PowerTimer>();
    engine::Object& icon = world.CreateObject(name + "Icon", &o.GetTransform());
    icon.SetActive(false);
    engine::Object& count = world.CreateObject(name + "Count", &o.GetTransform());
    auto& countDown = count.AddComponent<game::CountDownProcessing>();
    engine::Object& bg = world.CreateObject(name + "Bg", &count.GetTransform());
    countDown.imgValue = bg.AddComponent<engine::Image>();
    bg.SetActive(false);
    timer.powerIcon = icon;
    timer.countDown = countDown;
    o.SetActive(false);
    return timer;
}

/// A straight track along +z with ground tagged "land", a level on it, the runner on its anchor
/// (anchor scale 1/375, so the runner climbs 8 and falls about 10.7 world units a second), a camera
/// rig and a HUD. Build() creates the level; everything before that may be adjusted.
class RunTrack {
public:
    static constexpr float anchorScale = 1.0f / 375.0f;

    explicit RunTrack(RunScene& scene, float trackLength = 70) : scene(scene), world(scene.World()) {
        engine::Object& rig = world.CreateObject("CameraRig");
        rig.GetTransform().SetPosition({0, 6, -8});
        engine::Object& camera = world.CreateObject("Main Camera", &rig.GetTransform());
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        cameraRig = rig.GetTransform();

        MakeHud();

        engine::Object& ground = world.CreateObject("Ground");
        ground.SetTag("land");
        ground.GetTransform().SetPosition({0, -0.5f, trackLength / 2});
        ground.AddComponent<engine::BoxCollider>().SetSize({10, 1, trackLength + 40});

        levelObject = &world.CreateObject("Level");
        levelObject->SetActive(false);
        level = &levelObject->AddComponent<game::Level>();
        engine::Object& anchor = world.CreateObject("Anchor", &levelObject->GetTransform());
        anchor.GetTransform().SetPosition({0, 0.5f, 0});
        anchor.GetTransform().SetLocalScale(glm::vec3(anchorScale));
        engine::Object& runner = world.CreateObject("Runner", &anchor.GetTransform());
        runner.GetTransform().SetLocalScale(glm::vec3(1 / anchorScale));
        body = &runner.AddComponent<engine::Rigidbody>();
        body->constraints = static_cast<int>(engine::RigidbodyConstraints::FreezeAll);
        collider = &runner.AddComponent<engine::BoxCollider>();
        player = &runner.AddComponent<game::Player>();
        engine::Object& magnet = world.CreateObject("Magnet", &runner.GetTransform());
        magnet.SetActive(false);
        player->objMagnetController = magnet;
        for (float z : {0.0f, trackLength}) {
            engine::Object& point = world.CreateObject("Point", &levelObject->GetTransform());
            point.GetTransform().SetPosition({0, 0, z});
            level->points.emplace_back(point.GetTransform());
        }
        level->target = anchor.GetTransform();
        level->player = *player;
        level->duration = trackLength / 7.0f;
    }

    /// Activates the level (and the runner) and runs the first frame.
    void Build() {
        levelObject->SetActive(true);
        scene.Step();
    }
    void StartRun() { level->OnStartLevel(); }
    /// A sound manager with a clip for each of the eight effects; `sounds` lists the effects played.
    void AddSounds() {
        engine::Object& o = world.CreateObject("SoundManager");
        o.AddComponent<engine::AudioSource>();
        o.AddComponent<game::SoundManager>([this](game::SoundManager& manager) {
            for (int i = 0; i < game::soundEffectCount; ++i) {
                auto clip = std::make_shared<engine::AudioClip>();
                clip->path = "fx" + std::to_string(i);
                clip->samples.resize(100);
                manager.listAudios.push_back(clip);
            }
            manager.onPlaySound.Add([this](int index) { sounds.push_back(game::SoundEffect(index)); });
        });
    }
    void SetStock(float stock) {
        level->currentStairCount = stock;
        level->stairCount = static_cast<int>(stock);
    }

    /// A trigger volume across the track at world z, `height` tall from the ground.
    engine::Object& Volume(const std::string& tag, float z, float height = 1, float y = 0) {
        engine::Object& o = world.CreateObject(tag + "Volume");
        o.SetTag(tag);
        o.GetTransform().SetPosition({0, y + height / 2, z});
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize({4, height, 0.5f});
        box.SetTrigger(true);
        return o;
    }

    /// Solid ground tagged "land" across the track from world z `from` to `to`, `top` high at the top
    /// and `depth` deep.
    engine::Object& Ground(const char* name, float from, float to, float top, float depth) {
        engine::Object& o = world.CreateObject(name);
        o.SetTag("land");
        o.GetTransform().SetPosition({0, top - depth / 2, (from + to) / 2});
        o.AddComponent<engine::BoxCollider>().SetSize({4, depth, to - from});
        return o;
    }

    engine::Transform& Runner() { return player->GetTransform(); }
    engine::Transform& Anchor() { return *level->target; }
    float RunnerHeight() { return Runner().Position().y; }

    RunScene& scene;
    engine::World& world;
    engine::Object* levelObject = nullptr;
    game::Level* level = nullptr;
    game::Player* player = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::BoxCollider* collider = nullptr;
    engine::Ref<engine::Transform> cameraRig;
    game::ManagerUI* hud = nullptr;
    engine::Object* stairPanel = nullptr;
    std::vector<game::SoundEffect> sounds;

private:
    void MakeHud() {
        engine::Object& o = world.CreateObject("HUD");
        hud = &o.AddComponent<game::ManagerUI>();
        stairPanel = &world.CreateObject("StairPanel", &o.GetTransform());
        engine::Object& label = world.CreateObject("StairText", &stairPanel->GetTransform());
        hud->textStairCount = label.AddComponent<engine::Text>();
        hud->floatingTextTemplate = scene.Template(
            "Hud/FloatingText", {{"objects", {{{"name", "Float"}, {"components", {{{"type", "Text"}}}}}}}});
        for (const game::PowerUp& power : game::powerUps)
            hud->CellsOf(power.kind).timer = MakePowerTimer(world, power.cell, &o.GetTransform());
        engine::Object& shield = world.CreateObject("Shield", &o.GetTransform());
        shield.SetActive(false);
        hud->animationShieldEffect = shield.AddComponent<game::ScaleAnimation>();
        engine::Object& lose = world.CreateObject("PopupLose", &o.GetTransform());
        lose.SetActive(false);
        hud->popupLose = lose;
        engine::Object& win = world.CreateObject("PopupWin", &o.GetTransform());
        win.SetActive(false);
        hud->popupWin = win;
    }
};

}  // namespace run_test
