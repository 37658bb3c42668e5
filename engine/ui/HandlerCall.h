#pragma once

#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

/// A click handler bound in a scene file: the handler named `handler` (see TypeBuilder::Handler) on
/// the components of `target`. Written `{"target": {"ref": id}, "handler": "OnReplay"}`.
struct HandlerCall {
    Ref<Object> target;
    std::string handler;
    static void Reflect(TypeBuilder<HandlerCall>& type);
};

}  // namespace engine
