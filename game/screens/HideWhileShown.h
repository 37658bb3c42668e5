#pragma once

#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

/// Hides the listed objects while its own object is active and shows again, when it goes inactive,
/// those that it hid. A popup that previews on the live scene keeps the start hint out of the way
/// (and out of reach) so.
class HideWhileShown : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HideWhileShown>& type);

    std::vector<engine::Ref<engine::Object>> hidden;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::Object>> hid;
};

}  // namespace game
