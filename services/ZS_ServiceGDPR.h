#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace services {

/// The consent popup. Until the player has accepted, each start of its scene shows the consent panel
/// with all game audio muted; accepting stores the consent, ticks the box and enables OK; OK restores
/// the audio and removes the panel. Once consent is stored the panel is removed without showing.
/// The two buttons run OnAcceptTapped and OnOkTapped: bound by name in the scene, or else when the
/// popup is created.
class ZS_ServiceGDPR : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ZS_ServiceGDPR>& type);

    engine::Ref<engine::Object> objGDPR;
    engine::Ref<engine::Image> imgCheck;
    /// The ticked look of the accept box.
    std::shared_ptr<const engine::Sprite> imageChecked;
    engine::Ref<engine::Button> btnAccept;
    engine::Ref<engine::Button> btnOK;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtMessage;

    void OnAcceptTapped();
    void OnOkTapped();

    void Awake() override;
    void Start() override;

private:
    static constexpr const char* STRING_FORMAT_TITLE = "{0} GDPR";
    static constexpr const char* STRING_FORMAT_MESSAGE =
        "I hereby consent to {0}'s processing of my personal data to personalize and improve the game and "
        "serving targeted adventisements in the game through advertising networks and their partners "
        "based on my personal preferences.";

    void CheckGDPR();
    /// Fills the title with the product name and the message with the company name.
    void UpdateText();
    engine::Routine LoadGame();
};

}  // namespace services
