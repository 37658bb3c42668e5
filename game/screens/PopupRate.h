#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace game {

/// The rating popup: the player picks one to five stars and submits. Four or five stars store that
/// the game was rated (GameData::rateted), which ends the rating request; fewer, or closing the popup,
/// leave it open. Each opening starts with no star lit and the submit button disabled.
///
/// Star button n (1-based) binds the handler "OnStarTapped<n>", which runs OnStarTapped(n).
class PopupRate : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PopupRate>& type);

    /// The lowest rating that counts as rated.
    static constexpr int MIN_RATE_OPEN_STORE = 4;
    /// The star handlers the popup offers: "OnStarTapped1" to "OnStarTapped5".
    static constexpr int starCount = 5;

    engine::Ref<engine::Button> btnOk;
    /// The star buttons, first star first; each shows its state on the image of its object.
    std::vector<engine::Ref<engine::Button>> listButtons;
    std::shared_ptr<const engine::Sprite> sprtEnable;
    std::shared_ptr<const engine::Sprite> sprtDisable;
    /// Stars chosen; 0 when the popup opens.
    std::int32_t ratedStar = 0;

    void OnEnable() override;

    void OnStarTapped(int index);
    /// Lights the first `index` star buttons and unlights the others.
    void ShowRatedStar(int index);
    void OnOkTapped();
    void OnCloseTapped();
    /// Nothing: this edition opens no store page.
    void OnOpenStore() {}

    /// How many star buttons show the lit sprite.
    int LitCount() const;

private:
    void Hide();
};

}  // namespace game
