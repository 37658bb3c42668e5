/*
 * Runs the wait for a rewarded video as two delayed calls, which DisplayVideoLoading schedules and
 * its next call cancels. Start has to run first, because it finds the panel and the event logger
 * that the later steps use.
 */
#include "services/ZS_VideoLoadingPopup.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "services/ZS_FirebaseEventManager.h"
#include "services/ZS_GameService.h"

namespace services {

ZS_VideoLoadingPopup* ZS_VideoLoadingPopup::instance(engine::World& world) {
    if (!_instance) _instance = world.FindObjectOfType<ZS_VideoLoadingPopup>();
    return _instance.Get();
}

void ZS_VideoLoadingPopup::Start() {
    engine::Transform& own = GetTransform();
    loadingPanel = own.ChildCount() > 0 ? &own.GetChild(0)->Owner() : nullptr;
    firebaseEvent = ZS_GameService::Events();
}

void ZS_VideoLoadingPopup::DisplayVideoLoading(bool isShow) {
    // Comes before the early return, so closing also drops a pending CheckVideo, and reopening
    // restarts the wait instead of letting an older timeout close the new panel.
    CancelInvoke();
    if (loadingPanel) loadingPanel->SetActive(isShow);
    if (!isShow) return;
    if (txtTitle) txtTitle->text = loadingText;
    Invoke("CheckVideo", showAdsTime, [this] { CheckVideo(); });
    // Both delays count from this call: 3 + 1.5 closes the panel at 4.5 s.
    Invoke("CheckLoadingTimeout", showAdsTime + showAdsFailedTime, [this] { CheckLoadingTimeout(); });
}

void ZS_VideoLoadingPopup::CheckVideo() {
    if (txtTitle) txtTitle->text = notReadyText;
    if (firebaseEvent) firebaseEvent->LogEvent(ZS_FirebaseEventManager::popupVideoNotReady);
}

void ZS_VideoLoadingPopup::CheckLoadingTimeout() {
    if (loadingPanel) loadingPanel->SetActive(false);
}

void ZS_VideoLoadingPopup::Reflect(engine::TypeBuilder<ZS_VideoLoadingPopup>& type) {
    type.Field("txtTitle", &ZS_VideoLoadingPopup::txtTitle);
}

}  // namespace services
