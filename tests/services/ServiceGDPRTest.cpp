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

/// The consent scene: the popup with its panel, accept box, OK button and texts. The panel starts
/// hidden, OK non-interactive.
class ConsentScene {
public:
    explicit ConsentScene(services_test::ServicesWorld& services) : world(services.World()) {
        auto& holder = world.CreateObject("GDPR");
        holder.SetActive(false);
        panel = &world.CreateObject("Panel", &holder.GetTransform());
        panel->SetActive(false);
        panelRef = panel;
        check = &world.CreateObject("Check", &panel->GetTransform()).AddComponent<engine::Image>();
        accept = &world.CreateObject("Accept", &panel->GetTransform()).AddComponent<engine::Button>();
        ok = &world.CreateObject("OK", &panel->GetTransform()).AddComponent<engine::Button>();
        ok->SetInteractable(false);
        title = &world.CreateObject("Title", &panel->GetTransform()).AddComponent<engine::Text>();
        message = &world.CreateObject("Message", &panel->GetTransform()).AddComponent<engine::Text>();
        popup = &holder.AddComponent<ZS_ServiceGDPR>();
        popup->objGDPR = panel;
        popup->imgCheck = check;
        popup->imageChecked = ticked;
        popup->btnAccept = accept;
        popup->btnOK = ok;
        popup->txtTitle = title;
        popup->txtMessage = message;
        holder.SetActive(true);
        services.ctx.Step();
    }

    bool PanelShown() const { return panelRef && panelRef->ActiveSelf(); }
    bool PanelGone() const { return !panelRef; }
    float Volume() const { return world.Audio().ListenerVolume(); }

    engine::World& world;
    std::shared_ptr<const engine::Sprite> ticked = std::make_shared<engine::Sprite>();
    engine::Object* panel;
    engine::Ref<engine::Object> panelRef;
    engine::Image* check;
    engine::Button* accept;
    engine::Button* ok;
    engine::Text* title;
    engine::Text* message;
    ZS_ServiceGDPR* popup;
};

using ServiceGDPR = services_test::ServicesFixture;

TEST_F(ServiceGDPR, AsksWithTheProjectsNamesAndSilentAudio) {
    ConsentScene scene(*this);
    EXPECT_TRUE(scene.PanelShown());
    EXPECT_EQ(scene.Volume(), 0.0f);
    const auto& settings = World().Assets().Settings();
    EXPECT_EQ(scene.title->text, settings.productName + " GDPR");
    EXPECT_EQ(scene.message->text.rfind("I hereby consent to " + settings.companyName + "'s processing", 0),
              0u)
        << scene.message->text;
    EXPECT_NE(scene.message->text.find("adventisements in the game"), std::string::npos);
    EXPECT_EQ(scene.message->text.find("{0}"), std::string::npos);
}

TEST_F(ServiceGDPR, AcceptThenOkStoresConsentRestoresAudioAndNeverAsksAgain) {
    {
        ConsentScene scene(*this);
        EXPECT_TRUE(scene.accept->Click());
        EXPECT_EQ(engine::Prefs::GetInt("keyAcceptedGDPR", 0), 1);
        EXPECT_EQ(scene.check->GetSprite(), scene.ticked);
        EXPECT_FALSE(scene.accept->Interactable());
        EXPECT_TRUE(scene.ok->Interactable());
        EXPECT_TRUE(scene.PanelShown()) << "accepting alone keeps the panel up";
        EXPECT_EQ(scene.Volume(), 0.0f);

        EXPECT_TRUE(scene.ok->Click());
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
    engine::Prefs::SetInt("keyAcceptedGDPR", 2);
    ConsentScene scene(*this);
    EXPECT_TRUE(scene.PanelShown());
}

}  // namespace
