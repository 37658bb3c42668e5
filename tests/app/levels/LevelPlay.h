#pragma once

#include <memory>
#include <string>

#include "TempStore.h"
#include "app/RegisterTypes.h"
#include "app/bot/Autoplayer.h"
#include "channel/PerchInterface.h"
#include "channel/SDKInterfaceDefault.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/run/CountDownProcessing.h"
#include "game/run/EndStair.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/Player.h"
#include "game/run/PowerTimer.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/ScaleAnimation.h"
#include "game/screens/ScreensTypes.h"

namespace levels_test {

/// How a played level ended.
struct Outcome {
    bool ended = false;
    bool won = false;
    /// The multiplier of the bonus step the runner came to rest on (0 when it did not).
    int bonusStep = 0;
    int stairsLeft = 0;
    double seconds = 0;
};

/// The game scene reduced to what a level needs: a camera on a rig, a HUD with the three power-up
/// timers and the result screens, and the level manager, which loads the level of the stored
/// position from the packaged assets. Frames are 1/`fps` s; every log line is kept.
class LevelPlay {
public:
    /// Plays position `position` (shown level `position` too, so position 1 starts with 10 stairs).
    explicit LevelPlay(int position, int fps = 60) : frame(1.0 / fps) {
        app::RegisterTypes(world.Assets().Reflection());
        game::RegisterScreensTypes(world.Assets().Reflection());
        previousChannel = channel::PerchInterface::Use(std::make_unique<channel::SDKInterfaceDefault>(world));
        game::GameData::level(position);
        game::GameData::levelText(position);

        engine::Object& rig = world.CreateObject("CameraRig");
        rig.GetTransform().SetPosition({0, 6, -8});
        engine::Object& camera = world.CreateObject("Main Camera", &rig.GetTransform());
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        MakeHud();
        world.CreateObject("LevelManager").AddComponent<game::LevelManager>();
        world.Frame(frame);
    }
    ~LevelPlay() { channel::PerchInterface::Use(std::move(previousChannel)); }
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    engine::World& World() { return world; }
    game::Level* Level() { return game::Level::instance.Get(); }

    /// Waits `beforeTap` seconds on the tap-to-start hint (the level's props already move), starts
    /// the run (the first tap) and plays it to its end, with the autoplayer's presses when `bot` is
    /// set and with no input at all otherwise; then lets the win hop finish.
    Outcome Play(bool bot, double beforeTap = 0) {
        Outcome out;
        game::Level* level = Level();
        if (!level) return out;
        for (double t = 0; t < beforeTap; t += frame) world.Frame(frame);
        level->OnStartLevel();
        app::Autoplayer player(world);
        double limit = level->duration + 30;
        double start = world.GetTime().unscaledTime;
        while (!level->isLevelEnd && world.GetTime().unscaledTime - start < limit) {
            if (bot)
                if (auto step = player.NextStep()) Apply(*step);
            world.Frame(frame);
        }
        out.seconds = world.GetTime().unscaledTime - start;
        out.ended = level->isLevelEnd;
        out.stairsLeft = level->stairCount;
        world.Input().SetPointer(false, {0, 0});
        world.Frame(frame);
        for (double t = 0; t < 1; t += frame) world.Frame(frame);
        out.won = hud->popupWin && hud->popupWin->ActiveSelf();
        if (out.won) out.bonusStep = RestingStep();
        return out;
    }

    testing_support::TempStore store;
    engine::MemoryLogSink log;
    game::ManagerUI* hud = nullptr;

private:
    void Apply(const app::ScenarioStep& step) {
        using Action = app::ScenarioStep::Action;
        if (step.action == Action::Press || step.action == Action::Release)
            world.Input().SetPointer(step.action == Action::Press, {0, 0});
    }

    /// The step under the runner: the one whose resting place is nearest.
    int RestingStep() {
        glm::vec3 runner = Level()->player->GetTransform().Position();
        int value = 0;
        float best = 1e9f;
        for (game::EndStair* step : world.FindObjectsOfType<game::EndStair>()) {
            float d = glm::distance(step->GetTransform().Position() + glm::vec3(0, 1.5f, 0), runner);
            if (d < best) {
                best = d;
                value = step->value;
            }
        }
        return best < 0.5f ? value : 0;
    }

    game::PowerTimer& MakeTimer(const std::string& name, engine::Transform& parent) {
        engine::Object& o = world.CreateObject(name, &parent);
        auto& timer = o.AddComponent<game::PowerTimer>();
        engine::Object& icon = world.CreateObject(name + "Icon", &o.GetTransform());
        engine::Object& count = world.CreateObject(name + "Count", &o.GetTransform());
        auto& countDown = count.AddComponent<game::CountDownProcessing>();
        engine::Object& bg = world.CreateObject(name + "Bg", &count.GetTransform());
        countDown.imgValue = bg.AddComponent<engine::Image>();
        bg.SetActive(false);
        icon.SetActive(false);
        timer.powerIcon = icon;
        timer.countDown = countDown;
        o.SetActive(false);
        return timer;
    }

    void MakeHud() {
        engine::Object& o = world.CreateObject("HUD");
        hud = &o.AddComponent<game::ManagerUI>();
        engine::Object& panel = world.CreateObject("StairPanel", &o.GetTransform());
        hud->textStairCount =
            world.CreateObject("StairText", &panel.GetTransform()).AddComponent<engine::Text>();
        for (const game::PowerUp& power : game::powerUps)
            hud->CellsOf(power.kind).timer = MakeTimer(power.cell, o.GetTransform());
        engine::Object& shield = world.CreateObject("Shield", &o.GetTransform());
        shield.SetActive(false);
        hud->animationShieldEffect = shield.AddComponent<game::ScaleAnimation>();
        for (auto [name, popup] :
             {std::pair{"PopupLose", &hud->popupLose}, std::pair{"PopupWin", &hud->popupWin}}) {
            engine::Object& p = world.CreateObject(name, &o.GetTransform());
            p.SetActive(false);
            *popup = p;
        }
    }

    double frame;
    engine::World world;
    std::unique_ptr<channel::PerchInterface> previousChannel;
};

}  // namespace levels_test
