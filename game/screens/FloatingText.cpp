/*
 * Enabling starts a fade whose completion destroys the owner, while Update keeps shifting the
 * object each frame until then.
 */
#include "game/screens/FloatingText.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

void FloatingText::OnEnable() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    // The callback holds a Ref and tests it, since the object may be destroyed by something else
    // before the fade ends.
    engine::Ref<engine::Object> object(Owner());
    engine::Fade(GetWorld().Tweens(), *text, 0.2f, 0.3f).OnComplete([object] {
        if (object) object->GetWorld().Destroy(*object);
    });
}

void FloatingText::Update() {
    engine::Transform& t = GetTransform();
    // A UI rectangle moves by its anchored position.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&t))
        rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(1));
    else
        t.Translate(glm::vec3(1), engine::Space::Self);
}

}  // namespace game
