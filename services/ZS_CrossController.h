#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "engine/core/Ref.h"
#include "services/ServiceCrossProduct.h"
#include "services/ZS_GameConfigAsset.h"

namespace engine {
class Object;
class Text;
class VideoPlayer;
}  // namespace engine

namespace services {

/// The cross-promotion panel's controller: each showing plays the preview of the next product of
/// the configured list, shows its name and leads to its store page when tapped. The rotation
/// position is stored (`ZS_ServiceData::crossProductIndex`), so showings walk the list across runs;
/// a stored position outside the list makes every showing do nothing. Showings and store taps are
/// reported as "cross_promotion_show" and "cross_promotion_click" with the product's "game_id".
class ZS_CrossController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ZS_CrossController>& type);

    /// The configuration asset, named in the scene as {"asset": "Services/GameConfig"}.
    std::shared_ptr<ZS_GameConfigAsset> gameConfig;
    /// The first controller created (while it lives).
    static inline engine::Ref<ZS_CrossController> instance;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    /// The preview surface, shown only once playback has started.
    engine::Ref<engine::Object> objPreview;
    engine::Ref<engine::Text> txtProductName;

    /// Shows the next product; bound to the panel's opening.
    void OnShow();
    /// Stops the preview.
    void OnHide();
    /// Opens the displayed product's store page.
    void OnStoreTapped();

    /// The product on display; none before the first showing.
    const std::optional<ServiceCrossProduct>& ShowedProduct() const { return showedProduct; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr const char* ANDROID_STORE_URL = "market://details?id=";
    static constexpr const char* IOS_STORE_URL = "itms-apps://itunes.apple.com/app/id";

    void SetupListProduct();
    void OnVideoStarted();

    std::vector<ServiceCrossProduct> crossProducts;
    std::optional<ServiceCrossProduct> showedProduct;
    engine::Listeners<engine::VideoPlayer&>::Id startedListener = 0;
};

}  // namespace services
