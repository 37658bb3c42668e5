#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Object;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// The daily reward popup: seven steps, coins on steps 1 to 6 and character skin 3 on step 7 (coins
/// when that skin is owned already). The level manager opens it at most once a day; the first time it
/// is activated it paints the steps and counts today's step as taken.
class PopupDailyReward : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PopupDailyReward>& type);

    /// The skin that step 7 gives, in shop tab 0.
    static constexpr int rewardSkinId = 3;

    std::vector<engine::Ref<engine::Image>> listImageDay;
    std::vector<engine::Ref<engine::Object>> listCheckImage;
    std::vector<engine::Ref<engine::Object>> listGlowImage;
    std::vector<engine::Ref<engine::Text>> listTextCoinRewards;
    std::shared_ptr<const engine::Sprite> spriteCurrentDay;
    std::shared_ptr<const engine::Sprite> spriteDefaultDay;
    glm::vec4 colorClaimed{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::Object> specialDayCoin;
    engine::Ref<engine::Object> specialDayCharacter;
    std::vector<std::int32_t> listCoinReward{200, 400, 800, 1600, 3200, 6400, 15600};
    /// Index of today's step, read from the store when the popup opens.
    std::int32_t dayCount = 0;

    void Start() override;

    /// Paints the steps and advances the stored step counter.
    void RefreshView();
    void SetListCoinReward(std::vector<std::int32_t> listCoins);
    void RefreshTextRewards();
    /// The claim button: pays today's step (once per opening) and hides the popup.
    void OnClaimTapped();

private:
    bool claimed = false;
};

}  // namespace game
