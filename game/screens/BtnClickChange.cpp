/*
 * Adds press feedback to the engine's button: each handler first passes the event to the base
 * class, then applies its own effect if its flag is set.
 */
#include "game/screens/BtnClickChange.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

void BtnClickChange::OnPointerDown(const engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    if (scaleAnim) GetTransform().SetLocalScale(clickDownScale);
}

void BtnClickChange::OnPointerUp(const engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    // Sets the fixed normalScale, not the scale before the press, so a button laid out at another
    // size needs normalScale to match.
    if (scaleAnim) GetTransform().SetLocalScale(normalScale);
}

void BtnClickChange::OnPointerClick(const engine::PointerEvent& event) {
    Button::OnPointerClick(event);
    if (sound && clickEffect) engine::Log::Error("PlayAudioEffect");
}

void BtnClickChange::Reflect(engine::TypeBuilder<BtnClickChange>& type) {
    // Brings in the base button's fields too.
    type.Inherit<engine::Button>()
        .Field("scaleAnim", &BtnClickChange::scaleAnim)
        .Field("clickDownScale", &BtnClickChange::clickDownScale)
        .Field("normalScale", &BtnClickChange::normalScale)
        .Field("sound", &BtnClickChange::sound)
        .Field("clickEffect", &BtnClickChange::clickEffect);
}

}  // namespace game
