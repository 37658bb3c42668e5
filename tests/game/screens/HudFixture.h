/*
 * Builds the HUD scene that the screen tests run against and gives them handles to its parts. The
 * constructor loads a scene, stores the balance, then adds the level manager, the sound manager
 * and last the HUD with its ManagerUI. Tests may change saved data or fields before the first
 * Step, then drive the screens through `ui` and read the result from labels, popups, the recorded
 * channel calls and the recorded sounds. After a scene reload or after the HUD is destroyed, the
 * raw pointers to its parts must not be used.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "RecordingChannel.h"
#include "SceneTestContext.h"
#include "TempStore.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/LevelManager.h"
#include "game/screens/ManagerUI.h"
#include "game/screens/ScreensTypes.h"
#include "game/screens/SoundManager.h"

namespace screens_test {

/// The game scene's screen layer built in code over a loaded scene (so that a reload can be asked
/// for): a level manager showing level `shownLevel` (no map loaded), a sound manager with eight
/// effects, render settings, and a HUD canvas carrying ManagerUI with every label, popup and
/// template it uses. The stored balance is `balance`. Nothing has started until the first Step.
struct HudFixture {
    // Members are initialised from top to bottom and destroyed in reverse, so this order matters:
    // `world` refers into `ctx`, and `channelScope` needs `world`.
    testing_support::TempStore store;
    testing_support::SceneTestContext ctx;
    engine::World& world = ctx.World();
    RecordingChannel::Scope channelScope{world};
    RecordingChannel& channel = channelScope.Channel();

    engine::RenderSettings* render = nullptr;
    // Three separate materials, told apart by address. A background id counts from 1, so id 2
    // selects skies[1].
    std::vector<std::shared_ptr<engine::Material>> skies;
    game::LevelManager* levelManager = nullptr;
    game::SoundManager* sound = nullptr;
    engine::Object* hud = nullptr;
    game::ManagerUI* ui = nullptr;
    engine::Text* coinText = nullptr;
    engine::Text* levelCaption = nullptr;
    engine::Object* levelTextBox = nullptr;
    engine::Object* popupWin = nullptr;
    engine::Object* popupLose = nullptr;
    engine::Object* topReplay = nullptr;
    engine::Object* daily = nullptr;
    engine::Image* soundButton = nullptr;
    std::shared_ptr<const engine::Sprite> soundOnSprite = std::make_shared<engine::Sprite>();
    std::shared_ptr<const engine::Sprite> soundOffSprite = std::make_shared<engine::Sprite>();
    std::shared_ptr<const engine::ObjectTemplate> coinTemplate;
    std::shared_ptr<const engine::ObjectTemplate> labelTemplate;

    explicit HudFixture(std::string shownLevel = "3", int balance = 0) {
        game::RegisterScreensTypes(world.Assets().Reflection());
        world.Scenes().LoadScene("sample");
        // The requested load is carried out during a step and takes the present objects with it,
        // so it has to be finished before anything below is created.
        ctx.Step();
        // This is the key that GameData::coin() reads, so it has to be written before ManagerUI
        // starts and shows the balance.
        store.Store().SetInt("keyCoin", balance);
        render = &world.CreateObject("Render").AddComponent<engine::RenderSettings>();
        for (int i = 0; i < 3; ++i) skies.push_back(std::make_shared<engine::Material>());
        AddLevelManager(std::move(shownLevel));
        AddSoundManager();
        BuildHud();
    }

    void Step(int frames = 1) { ctx.Step(frames); }
    void RunFor(double seconds) { ctx.RunFor(seconds); }

    // Both anchors sit at the parent's (0, 0) corner, so `position` is an offset from that corner.
    // The object gets a RectTransform from the start, which lets tests cast its transform to one.
    engine::Object& AddRect(std::string name, engine::Transform& parent, glm::vec2 position = {0, 0}) {
        auto rect = std::make_unique<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetAnchoredPosition(position);
        return world.CreateObject(std::move(name), &parent, std::move(rect));
    }
    engine::Text& AddText(std::string name, engine::Transform& parent) {
        return AddRect(std::move(name), parent).AddComponent<engine::Text>();
    }
    engine::Object& AddHidden(std::string name, engine::Transform& parent) {
        engine::Object& o = AddRect(std::move(name), parent);
        o.SetActive(false);
        return o;
    }
    /// The clip of `effect` in the fixture's sound manager.
    static std::string Clip(game::SoundEffect effect) { return "fx" + std::to_string(int(effect)); }
    /// The clips of every sound played, in order.
    std::vector<std::string> SoundsPlayed() {
        std::vector<std::string> out;
        // Taking the events empties the recorder, so a second call lists only what was played
        // since the first. Tests also call this just to discard earlier sounds.
        for (const auto& e : world.Audio().Recorder().TakeEvents())
            if (e.kind == engine::HeadlessAudioBackend::Event::Kind::Play) out.push_back(e.clip);
        return out;
    }

private:
    void AddLevelManager(std::string shownLevel) {
        engine::Object& o = world.CreateObject("LevelManager");
        // The callback holds `shownLevel` by reference and moves out of it, so it has to run once,
        // inside this AddComponent call.
        levelManager = &o.AddComponent<game::LevelManager>([&](game::LevelManager& m) {
            m.isMapGenerating = true;
            m.currentLevelName = std::move(shownLevel);
        });
    }
    void AddSoundManager() {
        engine::Object& o = world.CreateObject("SoundManager");
        o.AddComponent<engine::AudioSource>();
        sound = &o.AddComponent<game::SoundManager>([](game::SoundManager& manager) {
            // The position in listAudios is the effect's number, so the clips have to be added in
            // that order, one for each effect.
            for (int i = 0; i < game::soundEffectCount; ++i) {
                auto clip = std::make_shared<engine::AudioClip>();
                clip->path = Clip(game::SoundEffect(i));
                clip->samples.resize(100);
                manager.listAudios.push_back(clip);
            }
        });
    }
    // Makes a template of one rect node that is named after its path, with one part for each type
    // name. The names are looked up in the world's types, so they must be registered before this
    // runs.
    std::shared_ptr<const engine::ObjectTemplate> OneNodeTemplate(std::string path,
                                                                  std::vector<std::string> types) {
        engine::ObjectTemplate::Node node;
        node.name = path;
        node.rect = true;
        for (const std::string& t : types) node.parts.push_back({world.Types().Find(t), true, {}});
        return std::make_shared<engine::ObjectTemplate>(path,
                                                        std::vector<engine::ObjectTemplate::Node>{node});
    }
    void BuildHud() {
        coinTemplate = OneNodeTemplate("FlyCoin", {"Image"});
        labelTemplate = OneNodeTemplate("FloatingText", {"Text", "FloatingText"});
        hud = &world.CreateObject("HUD", nullptr, std::make_unique<engine::RectTransform>());
        // The HUD stays inactive until the end of this method, so that ManagerUI does not come
        // alive before its labels, popups and templates are assigned.
        hud->SetActive(false);
        hud->AddComponent<engine::Canvas>();
        engine::Transform& root = hud->GetTransform();
        ui = &hud->AddComponent<game::ManagerUI>();
        ui->coinImageTemplate = coinTemplate;
        ui->floatingTextTemplate = labelTemplate;
        // Tests expect flying coins and floating texts to appear at exactly this canvas point,
        // (100, 100).
        ui->floatingTextSpawner = &AddRect("Spawner", root, {100, 100}).GetTransform();
        ui->flyCoinTargetPosition = &AddRect("CoinTarget", root, {900, 1800}).GetTransform();
        coinText = &AddText("Coins", root);
        ui->textCoinCount = coinText;
        ui->textStairCount = &AddText("Stairs", root);
        ui->txtLevelCoin = &AddText("LevelCoin", root);
        ui->txtCoinReward = &AddText("CoinReward", root);
        // Going through the power-up table gives each row its own duration and price label, named
        // after the row's cell.
        for (const game::PowerUp& power : game::powerUps) {
            ui->CellsOf(power.kind).durationText = &AddText(std::string(power.cell) + "Duration", root);
            ui->CellsOf(power.kind).priceText = &AddText(std::string(power.cell) + "Price", root);
        }
        levelTextBox = &AddRect("LevelText", root);
        // The caption is a child of the box, so hiding `levelText` hides the caption with it.
        levelCaption = &AddText("Caption", levelTextBox->GetTransform());
        ui->levelText = levelTextBox;
        ui->textLevel = levelCaption;
        // The popups start hidden and the replay button starts visible, so a test can see a
        // handler switch them.
        popupWin = &AddHidden("PopupWin", root);
        popupLose = &AddHidden("PopupLose", root);
        topReplay = &AddRect("TopReplay", root);
        daily = &AddHidden("PopupDaily", root);
        ui->popupWin = popupWin;
        ui->popupLose = popupLose;
        ui->objTopButtonReplay = topReplay;
        ui->objPopupDaily = daily;
        soundButton = &AddRect("SoundButton", root).AddComponent<engine::Image>();
        ui->imageButtonSound = soundButton;
        ui->imgSoundOn = soundOnSprite;
        ui->imgSoundOff = soundOffSprite;
        ui->skyMaterials = skies;
        hud->SetActive(true);
    }
};

}  // namespace screens_test
