/*
 * Enters the channel's component classes into the engine's reflection registry, each under a text
 * name spelled like its class.
 */
#include "channel/ChannelTypes.h"

#include "channel/ADManager.h"
#include "channel/AdsPanel.h"
#include "channel/CanvasManager.h"
#include "channel/FirstIn.h"
#include "channel/LoadingController.h"
#include "channel/LoginPanel.h"
#include "channel/MainPanel.h"
#include "channel/OtherPanel.h"
#include "channel/PerchCallback.h"
#include "channel/ResultLines.h"
#include "channel/SDKManager.h"
#include "channel/TipsShow.h"
#include "engine/assets/Reflection.h"

namespace channel {

// The names are plain string literals, so renaming a class in C++ leaves its registered name as it
// was, and data that refers to the old name still matches. A new channel component needs its own
// line here to be registered.
void RegisterChannelTypes(engine::Reflection& types) {
    types.Register<ADManager>("ADManager");
    types.Register<SDKManager>("SDKManager");
    types.Register<FirstIn>("FirstIn");
    types.Register<PerchCallback>("PerchCallback");
    types.Register<MainPanel>("MainPanel");
    types.Register<CanvasManager>("CanvasManager");
    types.Register<LoginPanel>("LoginPanel");
    types.Register<AdsPanel>("AdsPanel");
    types.Register<OtherPanel>("OtherPanel");
    types.Register<LoadingController>("LoadingController");
    types.Register<TipsShow>("TipsShow");
    types.Register<ResultLines>("ResultLines");
}

}  // namespace channel
