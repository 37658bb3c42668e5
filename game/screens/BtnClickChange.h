#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/ui/Button.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

/// A button that shrinks while it is pressed.
class BtnClickChange : public engine::Button {
public:
    static void Reflect(engine::TypeBuilder<BtnClickChange>& type);

    bool scaleAnim = false;
    glm::vec3 clickDownScale{0.95f, 0.95f, 0.95f};
    glm::vec3 normalScale{1, 1, 1};
    bool sound = false;
    /// Only noted in the log: the click sound comes from the sound manager.
    std::shared_ptr<const engine::AudioClip> clickEffect;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace game
