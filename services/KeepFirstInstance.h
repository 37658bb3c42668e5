#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace services {

/// For a component that lives once per run: the first one becomes `instance`, a later one removes
/// its own object. Both are marked to survive scene loads. Returns whether `self` is the instance.
template <class T>
bool KeepFirstInstance(engine::Ref<T>& instance, T& self) {
    bool first = !instance;
    if (first)
        instance = &self;
    else
        self.GetWorld().Destroy(self.Owner());
    self.GetWorld().DontDestroyOnLoad(self.Owner());
    return first;
}

}  // namespace services
