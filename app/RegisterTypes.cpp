/*
 * Installs the game's hooks, then passes one reflection registry through the registration
 * functions of the channel, services, run, screens and demo types in turn.
 */
#include "app/RegisterTypes.h"

#include "app/demo/DemoTypes.h"
#include "channel/ChannelTypes.h"
#include "game/GameHooks.h"
#include "game/run/RunTypes.h"
#include "game/screens/ScreensTypes.h"
#include "services/ServicesTypes.h"

namespace app {

void RegisterTypes(engine::Reflection& types) {
    game::InstallGameHooks();
    channel::RegisterChannelTypes(types);
    services::RegisterServicesTypes(types);
    game::RegisterRunTypes(types);
    game::RegisterScreensTypes(types);
    RegisterDemoTypes(types);
}

}  // namespace app
