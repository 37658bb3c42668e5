#pragma once

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

/// A UI object of `size` whose lower-left corner is `min` inside its parent's rectangle.
inline engine::Object& AddUiRect(engine::World& world, std::string name, engine::Transform& parent,
                                 glm::vec2 min, glm::vec2 size) {
    auto rect = std::make_unique<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(min);
    rect->SetSizeDelta(size);
    return world.CreateObject(std::move(name), &parent, std::move(rect));
}

}  // namespace testing_support
