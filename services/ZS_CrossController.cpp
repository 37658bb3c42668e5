/*
 * Plays one product preview per showing of a panel. Awake copies the product list, Start
 * subscribes to the player's started event, and OnShow picks the product at the stored position
 * and starts its clip. The started event then reveals the preview surface, while OnStoreTapped
 * works on the product OnShow kept. Scene references may be unassigned, so each is tested before
 * use.
 */
#include "services/ZS_CrossController.h"

#include "engine/assets/Reflection.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "services/GameConfigCodec.h"
#include "services/ZS_FirebaseEventManager.h"
#include "services/ZS_GameService.h"
#include "services/ZS_ServiceData.h"

namespace services {

namespace {

// Analytics never stand in the way of the preview or the store link.
void LogProductEvent(const char* eventName, const std::string& productID) {
    try {
        // Events() is null until the service root has started; the event is then dropped without a
        // log line.
        if (auto events = ZS_GameService::Events())
            events->LogEvent(eventName, ZS_FirebaseEventManager::param_cross_game_id, productID);
    } catch (const std::exception& e) {
        engine::Log::Info("{}: not logged: {}", eventName, e.what());
    }
}

}  // namespace

void ZS_CrossController::Awake() {
    if (!instance) instance = this;
    SetupListProduct();
}

// Takes a copy, so later changes to the asset's list do not reach this controller. Without an
// asset the list stays empty and OnShow returns early.
void ZS_CrossController::SetupListProduct() {
    if (gameConfig) crossProducts = gameConfig->crossPromotionConfigData.crossProducts;
}

void ZS_CrossController::Start() {
    if (videoPlayer)
        startedListener = videoPlayer->started.Add([this](engine::VideoPlayer&) { OnVideoStarted(); });
}

void ZS_CrossController::OnDestroy() {
    // The listener captures `this`, so it must be removed before the controller goes away, or a
    // player that outlives it would call into a dead object.
    if (videoPlayer) videoPlayer->started.Remove(startedListener);
}

void ZS_CrossController::OnVideoStarted() {
    if (objPreview) objPreview->SetActive(true);
}

void ZS_CrossController::OnShow() {
    // Hidden again on every showing; OnVideoStarted turns it back on once the new clip plays.
    if (objPreview) objPreview->SetActive(false);
    if (crossProducts.empty()) return;
    int index = ZS_ServiceData::crossProductIndex();
    // A position outside the list (a longer list stored it, or the store was edited) shows nothing.
    if (index < 0 || std::size_t(index) >= crossProducts.size()) return;
    // A copy kept after OnHide, until another showing replaces it.
    showedProduct = crossProducts[std::size_t(index)];
    if (txtProductName) txtProductName->text = showedProduct->productName;
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->clipPath = showedProduct->videoClip;
        videoPlayer->Play();
    }
    // Stores the position for the next showing, wrapping at the end: with three products, 0 leads
    // to 1, 1 to 2, and 2 back to 0.
    ZS_ServiceData::crossProductIndex(std::size_t(index) + 1 < crossProducts.size() ? index + 1 : 0);
    LogProductEvent(ZS_FirebaseEventManager::cross_promotion_show, showedProduct->productID);
}

void ZS_CrossController::OnHide() {
    if (videoPlayer) videoPlayer->Stop();
    if (objPreview) objPreview->SetActive(false);
}

void ZS_CrossController::OnStoreTapped() {
    // Without an ID the store address would name no product, so nothing is opened or logged.
    if (!showedProduct || showedProduct->productID.empty()) return;
    GetWorld().Application().OpenURL(ANDROID_STORE_URL + showedProduct->productID);
    LogProductEvent(ZS_FirebaseEventManager::cross_promotion_click, showedProduct->productID);
}

void ZS_CrossController::Reflect(engine::TypeBuilder<ZS_CrossController>& type) {
    type.Field("gameConfig", &ZS_CrossController::gameConfig)
        .Field("videoPlayer", &ZS_CrossController::videoPlayer)
        .Field("objPreview", &ZS_CrossController::objPreview)
        .Field("txtProductName", &ZS_CrossController::txtProductName)
        .Handler("OnShow", &ZS_CrossController::OnShow)
        .Handler("OnHide", &ZS_CrossController::OnHide)
        .Handler("OnStoreTapped", &ZS_CrossController::OnStoreTapped);
}

}  // namespace services
