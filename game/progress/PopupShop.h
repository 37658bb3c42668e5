#pragma once

#include <cstdint>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/CameraState.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class ShopItem;

/// The shop of skins (tab 0) and backgrounds (tab 1). It keeps the last chosen tab between openings;
/// only its first activation opens tab 0. Closing it (OnBackTapped) undoes any preview; hiding it is
/// its popup animation's work.
class PopupShop : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PopupShop>& type);

    /// The cell last selected.
    engine::Ref<ShopItem> selectedItem;
    /// The cell in use in the visible list.
    engine::Ref<ShopItem> inuseItem;
    /// Backdrops of the two tabs.
    engine::Ref<engine::Object> blurCharacter;
    engine::Ref<engine::Object> blurBackground;
    engine::Ref<engine::Object> objListCharacter;
    engine::Ref<engine::Object> objListBackground;

    void OnEnable() override;
    void Start() override;

    void OnChangeTab(std::int32_t tabId);
    /// Shows the list of the tab, whose cells then refresh themselves.
    void UpdateListStore(std::int32_t tabId);
    /// The close button: dresses the character and the sky in the stored items, camera back to play.
    void OnBackTapped();

private:
    void SwitchCamera(CameraState state);
};

}  // namespace game
