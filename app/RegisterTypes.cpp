/*
 * Passes one registry through each module's registration; RunSession::Start calls this before it
 * loads the first scene.
 */
#include "app/RegisterTypes.h"

#include "app/demo/DemoTypes.h"
#include "channel/ChannelTypes.h"
#include "game/run/RunTypes.h"
#include "services/ServicesTypes.h"

namespace app {

void RegisterTypes(engine::TypeRegistry& types) {
    channel::RegisterChannelTypes(types);
    services::RegisterServicesTypes(types);
    game::RegisterRunTypes(types);
    RegisterDemoTypes(types);
}

}  // namespace app
