/*
 * Drives the consent popup from one stored flag. Start goes through CheckGDPR, which either leads
 * straight to LoadGame or fills in the texts, mutes the listener and shows the panel. The accept
 * handler writes the flag and makes OK clickable; the OK handler starts LoadGame, the one place
 * here that turns the sound back on.
 */
#include "services/ZS_ServiceGDPR.h"

#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflection.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "services/ZS_ServiceData.h"

namespace services {

namespace {

std::string Format(std::string_view pattern, std::string_view value) {
    std::string out(pattern);
    // The search resumes behind the inserted value, so a value that itself holds "{0}" is not
    // expanded again and the loop ends. With "{0} GDPR" and "Abc", the match at 0 gives "Abc GDPR"
    // and the next search starts at 3.
    for (auto at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
        out.replace(at, 3, value);
    return out;
}

}  // namespace

void ZS_ServiceGDPR::Awake() {
    // The click callbacks hold this Ref and test it before calling, so a click that finds the
    // component gone does nothing.
    engine::Ref<ZS_ServiceGDPR> self(this);
    // A scene may bind the handlers by name already; a button must not run one twice.
    if (btnAccept && !btnAccept->RunsHandler("OnAcceptTapped"))
        btnAccept->onClick.Add([self] {
            if (self) self->OnAcceptTapped();
        });
    if (btnOK && !btnOK->RunsHandler("OnOkTapped"))
        btnOK->onClick.Add([self] {
            if (self) self->OnOkTapped();
        });
}

void ZS_ServiceGDPR::Start() {
    CheckGDPR();
}

void ZS_ServiceGDPR::CheckGDPR() {
    if (ZS_ServiceData::acceptedGDPR()) {
        StartRoutine(LoadGame());
        return;
    }
    UpdateText();
    GetWorld().Audio().SetListenerVolume(0);
    if (objGDPR) objGDPR->SetActive(true);
}

void ZS_ServiceGDPR::UpdateText() {
    const engine::ProjectSettings& settings = GetWorld().Assets().Settings();
    if (txtTitle) txtTitle->text = Format(STRING_FORMAT_TITLE, settings.productName);
    if (txtMessage) txtMessage->text = Format(STRING_FORMAT_MESSAGE, settings.companyName);
}

void ZS_ServiceGDPR::OnAcceptTapped() {
    ZS_ServiceData::acceptedGDPR(true);
    if (imgCheck) imgCheck->SetSprite(imageChecked);
    if (btnAccept) btnAccept->SetInteractable(false);
    if (btnOK) btnOK->SetInteractable(true);
}

void ZS_ServiceGDPR::OnOkTapped() {
    StartRoutine(LoadGame());
}

engine::Routine ZS_ServiceGDPR::LoadGame() {
    GetWorld().Audio().SetListenerVolume(1);
    if (objGDPR) GetWorld().Destroy(*objGDPR);
    // The co_await is what makes this function a coroutine; the sound and the panel are dealt with
    // before it suspends.
    co_await engine::NextFrame{};
}

void ZS_ServiceGDPR::Reflect(engine::TypeBuilder<ZS_ServiceGDPR>& type) {
    type.Field("objGDPR", &ZS_ServiceGDPR::objGDPR)
        .Field("imgCheck", &ZS_ServiceGDPR::imgCheck)
        .Field("imageChecked", &ZS_ServiceGDPR::imageChecked)
        .Field("btnAccept", &ZS_ServiceGDPR::btnAccept)
        .Field("btnOK", &ZS_ServiceGDPR::btnOK)
        .Field("txtTitle", &ZS_ServiceGDPR::txtTitle)
        .Field("txtMessage", &ZS_ServiceGDPR::txtMessage)
        .Handler("OnAcceptTapped", &ZS_ServiceGDPR::OnAcceptTapped)
        .Handler("OnOkTapped", &ZS_ServiceGDPR::OnOkTapped);
}

}  // namespace services
