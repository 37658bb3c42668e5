#pragma once

#include "engine/core/Component.h"

namespace game {

/// A short-lived label: it drifts by one unit per frame up and to the right and fades its text to
/// 0.2 alpha in 0.3 s, then removes its object.
class FloatingText : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
