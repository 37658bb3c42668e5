/*
 * Binds a click handler's two members to the names a scene file uses for them.
 */
#include "engine/ui/HandlerCall.h"

#include "engine/assets/Reflection.h"

namespace engine {

void HandlerCall::Reflect(TypeBuilder<HandlerCall>& type) {
    type.Field("target", &HandlerCall::target).Field("handler", &HandlerCall::handler);
}

}  // namespace engine
