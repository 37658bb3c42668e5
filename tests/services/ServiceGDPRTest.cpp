/*
 * Plays the consent popup from a scene document and follows the player's choices into the store
 * and the audio. While consent is missing the panel shows and the listener volume is 0; pressing
 * accept stores consent and unlocks OK, and OK removes the panel and brings the volume back to 1.
 * ConsentScene loads the scene, keeps handles on its parts and runs the first frame. Building it a
 * second time on the same store shows whether the popup asks again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ServicesFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ZS_ServiceData.h"
#include "services/ZS_ServiceGDPR.h"

using services::ZS_ServiceData;
using services::ZS_ServiceGDPR;

namespace {

/// The consent scene as a scene file holds it: the popup with its panel (hidden), accept box, accept
/// and OK buttons (OK not interactive) and texts.
const nlohmann::json kConsentScene = nlohmann::json::parse(R"({"objects": [
  {"name": "GDPR", "components": [
     {"type": "ZS_ServiceGDPR", "fields": {
        "objGDPR": {"ref": 2}, "imgCheck": {"ref": 3}, "imageChecked": {"asset": "Services/GDPR/checked"},
        "btnAccept": {"ref": 3}, "btnOK": {"ref": 4}, "txtTitle": {"ref": 5}, "txtMessage": {"ref": 6}}}],
   "children": [
     {"name": "Panel", "id": 2, "active": false, "children": [
        {"name": "Accept", "id": 3, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "OK", "id": 4, "components": [{"type": "Image"},
                                               {"type": "Button", "fields": {"interactable": false}}]},
        {"name": "Title", "id": 5, "components": [{"type": "Text"}]},
        {"name": "Message", "id": 6, "components": [{"type": "Text"}]}]}]}]})");

// `panel` is an engine::Ref because tests look at it after the panel has been destroyed. The plain
// pointers to the image, buttons and texts lead to components on the panel's children, so they are
// good only while the panel exists.
class ConsentScene {
public:
    explicit ConsentScene(services_test::ServicesWorld& services) : world(services.World()) {
        services_test::BuildScene(world, kConsentScene);
        popup = world.FindObjectOfType<ZS_ServiceGDPR>();
        panel = popup->objGDPR;
        check = popup->imgCheck.Get();
        accept = popup->btnAccept.Get();
        ok = popup->btnOK.Get();
        title = popup->txtTitle.Get();
        message = popup->txtMessage.Get();
        // The handles are taken before this frame, since with consent already stored the panel is
        // gone by the end of it.
        services.ctx.Step();
    }

    bool PanelShown() const { return panel && panel->ActiveSelf(); }
    // A Ref to a destroyed object tests false, so this tells removed apart from merely hidden.
    bool PanelGone() const { return !panel; }
    float Volume() const { return world.Audio().ListenerVolume(); }

    engine::World& world;
    ZS_ServiceGDPR* popup;
    engine::Ref<engine::Object> panel;
    engine::Image* check;
    engine::Button* accept;
    engine::Button* ok;
    engine::Text* title;
    engine::Text* message;
};

using ServiceGDPR = services_test::ServicesFixture;

TEST_F(ServiceGDPR, AsksWithTheProjectsNamesAndSilentAudio) {
    ConsentScene scene(*this);
    // Google Test evaluates the streamed message only when the check fails, so front() is reached
    // only with a line to show.
    EXPECT_TRUE(Lines().empty()) << "the scene reads cleanly: " << Lines().front();
    EXPECT_TRUE(scene.PanelShown());
    EXPECT_EQ(scene.Volume(), 0.0f);
    const auto& settings = World().Assets().Settings();
    EXPECT_EQ(scene.title->text, settings.productName + " GDPR");
    EXPECT_EQ(scene.message->text,
              "I hereby consent to " + settings.companyName +
                  "'s processing of my personal data to personalize and improve the game and serving "
                  "targeted adventisements in the game through advertising networks and their partners "
                  "based on my personal preferences.");
}

TEST_F(ServiceGDPR, AcceptThenOkStoresConsentRestoresAudioAndNeverAsksAgain) {
    {
        ConsentScene scene(*this);
        EXPECT_TRUE(scene.accept->Click());
        EXPECT_EQ(engine::Prefs::GetInt("keyAcceptedGDPR", 0), 1);
        ASSERT_TRUE(scene.check->GetSprite());
        EXPECT_EQ(scene.check->GetSprite()->path, "Services/GDPR/checked");
        EXPECT_FALSE(scene.accept->Interactable());
        EXPECT_TRUE(scene.ok->Interactable());
        EXPECT_TRUE(scene.PanelShown()) << "accepting alone keeps the panel up";
        EXPECT_EQ(scene.Volume(), 0.0f);

        EXPECT_TRUE(scene.ok->Click());
        // The panel is looked for after a frame has run, which gives a deferred destroy time to
        // take effect.
        ctx.Step();
        EXPECT_TRUE(scene.PanelGone());
        EXPECT_EQ(scene.Volume(), 1.0f);
    }
    World().ClearScene();
    ctx.Step();
    ConsentScene again(*this);
    EXPECT_TRUE(again.PanelGone());
    EXPECT_EQ(again.Volume(), 1.0f);
}

TEST_F(ServiceGDPR, OkWithoutAcceptingClosesButAsksAgainNextTime) {
    {
        ConsentScene scene(*this);
        // The scene starts with OK locked until accept is pressed, so the test unlocks it by hand
        // to reach this path.
        scene.ok->SetInteractable(true);
        scene.ok->Click();
        ctx.Step();
        EXPECT_TRUE(scene.PanelGone());
        EXPECT_EQ(scene.Volume(), 1.0f);
        EXPECT_FALSE(ZS_ServiceData::acceptedGDPR());
    }
    World().ClearScene();
    ctx.Step();
    ConsentScene again(*this);
    EXPECT_TRUE(again.PanelShown());
}

TEST_F(ServiceGDPR, OnlyAStoredOneCountsAsConsent) {
    // 2 is non-zero but not the stored 1 that marks consent, so the panel still shows.
    engine::Prefs::SetInt("keyAcceptedGDPR", 2);
    ConsentScene scene(*this);
    EXPECT_TRUE(scene.PanelShown());
}

}  // namespace
