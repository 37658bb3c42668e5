#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/progress/ShopItemStatus.h"

namespace engine {
class Image;
class Object;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class PopupShop;

/// One cell of the shop: a skin (tab 0) or a background (any other tab). A tap previews the item on
/// the live scene and selects the cell, whose overlay then offers buy (locked) or use (unlocked).
/// Each time the cell is activated it takes its look from the stored id in use of its tab.
class ShopItem : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShopItem>& type);

    static constexpr const char* TEXT_IN_USE = "使用中";
    static constexpr const char* TEXT_AVAILABLE = "AVAILABLE";

    /// Its scene value marks the tab's default item: inuse there unlocks the item at creation.
    ShopItemStatus status = ShopItemStatus::normal;
    engine::Ref<PopupShop> popupShop;
    /// The selection overlay, holding the buy and use buttons.
    engine::Ref<engine::Object> objSelected;
    /// The price badge.
    engine::Ref<engine::Object> objPrice;
    engine::Ref<engine::Object> objUseButton;
    engine::Ref<engine::Object> objBuyButton;
    /// Cell background when not in use, and when in use.
    std::shared_ptr<const engine::Sprite> defaultSprite;
    std::shared_ptr<const engine::Sprite> usedSprite;
    /// The status caption; its parent is the caption's container.
    engine::Ref<engine::Text> txtStatus;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Text> txtPriceButton;
    /// The cell's image, which shows defaultSprite or usedSprite.
    engine::Ref<engine::Image> imgButton;
    glm::vec4 colorAvailableText{1, 1, 1, 1};
    glm::vec4 colorInUseText{1, 1, 1, 1};
    /// Skin id (tab 0) or background id, from 1.
    std::int32_t id = 0;
    /// 0: characters; any other value: backgrounds.
    std::int32_t tabId = 0;
    std::int32_t price = 1000;

    void Awake() override;
    void OnEnable() override;

    /// A tap on the cell: previews the item; a cell not in use becomes the popup's selection.
    void OnTapped();
    /// Spends the price (when the balance holds it), unlocks the item and puts it in use.
    void OnBuyTapped();
    void OnUseTapped();
    /// Stores the item as the one in use of its tab and shows the cell so.
    void SetUseItem();
    void Deselected();
    /// inuse when the item is the stored one in use of its tab, else normal.
    ShopItemStatus CheckStatus();
    /// Makes this cell the popup's inuseItem; the previous one drops its in-use look.
    void ResetInUse();
    void UpdateView();

    bool IsUnlocked() const;

private:
    bool IsCharacter() const { return tabId == 0; }
    /// Sends `character` (tab 0) or `background` with the item's id.
    void LogItemEvent(const char* character, const char* background) const;
};

}  // namespace game
