#pragma once

#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace channel {

/// Adds a click listener to `button` (when set) that runs `body(owner)` while `owner` lives.
template <class Owner, class Body>
void AddClickListener(const engine::Ref<engine::Button>& button, Owner& owner, Body body) {
    if (engine::Button* b = button.Get())
        b->onClick.Add([self = engine::Ref<Owner>(owner), body = std::move(body)] {
            if (Owner* o = self.Get()) body(*o);
        });
}

}  // namespace channel
