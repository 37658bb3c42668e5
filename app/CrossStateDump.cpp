/*
 * Gathers the cross-promotion state into one JSON object from four places: the panel's controller,
 * its game config, the stored product index and the application's list of opened URLs. Parts that
 * may be missing are tested one by one, so a gap changes one value and not the shape of the
 * object.
 */
#include "app/CrossStateDump.h"

#include "engine/audio/VideoPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "services/ZS_CrossController.h"
#include "services/ZS_ServiceData.h"

namespace app {

using nlohmann::json;

json CrossStateDump(engine::World& world) {
    auto* cross = world.FindObjectOfType<services::ZS_CrossController>(true);
    if (!cross) return nullptr;
    const auto& product = cross->ShowedProduct();
    // Stays null when there is no product, so the key is written either way.
    json shown = nullptr;
    if (product)
        shown = {{"productName", product->productName},
                 {"productID", product->productID},
                 {"videoClip", product->videoClip}};
    // Either pointer may be null; the tests below then give false, as a missing config gives 0
    // products.
    const engine::VideoPlayer* video = cross->videoPlayer.Get();
    const engine::Object* preview = cross->objPreview.Get();
    std::size_t products =
        cross->gameConfig ? cross->gameConfig->crossPromotionConfigData.crossProducts.size() : 0;
    return {{"open", cross->Owner().ActiveInHierarchy()},
            {"showedProduct", shown},
            {"playing", video && video->IsPlaying()},
            {"previewShown", preview && preview->ActiveInHierarchy()},
            {"crossProductIndex", services::ZS_ServiceData::crossProductIndex()},
            {"products", products},
            {"openedUrls", world.Application().OpenedUrls()}};
}

}  // namespace app
