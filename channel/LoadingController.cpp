/*
 * Shows and hides a loading panel that it locates by position in its own hierarchy. Awake fills
 * the panel and icon handles, OnShow opens the panel and schedules OnHide, and Update turns the
 * icon while the panel is visible. Each use tests its handle first, so a missing panel or icon
 * just has no effect.
 */
#include "channel/LoadingController.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace channel {

LoadingController* LoadingController::instance(engine::World& world) {
    if (!_instance) {
        auto found = world.FindObjectsOfType<LoadingController>();
        _instance = found.empty() ? nullptr : found.front();
    }
    return _instance.Get();
}

void LoadingController::Awake() {
    engine::Transform& own = GetTransform();
    // Without a child both handles stay empty and the other methods skip their work.
    if (own.ChildCount() == 0) return;
    engine::Transform& panel = *own.GetChild(0);
    objLoadingPanel = panel.Owner();
    if (panel.ChildCount() > 0 && panel.GetChild(0)->ChildCount() > 0)
        objLoadingIcon = panel.GetChild(0)->GetChild(0);
}

void LoadingController::Update() {
    if (!objLoadingPanel || !objLoadingPanel->ActiveInHierarchy()) return;
    if (engine::Transform* icon = objLoadingIcon.Get()) icon->Rotate(glm::vec3(0, 0, -1) * rotateSpeed);
}

void LoadingController::OnShow() {
    if (objLoadingPanel) objLoadingPanel->SetActive(true);
    // Drops the hide scheduled by an earlier OnShow. With a timeout of 20, shows at 0 s and 15 s
    // hide the panel at 35 s, not at 20 s.
    CancelInvoke("OnHide");
    Invoke("OnHide", timeout, [this] { OnHide(); });
}

void LoadingController::OnHide() {
    if (objLoadingPanel) objLoadingPanel->SetActive(false);
}

void LoadingController::Reflect(engine::TypeBuilder<LoadingController>& type) {
    type.Field("rotateSpeed", &LoadingController::rotateSpeed)
        .Field("timeout", &LoadingController::timeout)
        .Handler("OnShow", &LoadingController::OnShow)
        .Handler("OnHide", &LoadingController::OnHide);
}

}  // namespace channel
