#include "channel/ChannelTypes.h"

#include "channel/ADManager.h"
#include "channel/FirstIn.h"
#include "channel/PerchCallback.h"
#include "channel/SDKManager.h"
#include "engine/assets/Reflection.h"

namespace channel {

void RegisterChannelTypes(engine::Reflection& types) {
    types.Register<ADManager>("ADManager");
    types.Register<SDKManager>("SDKManager");
    types.Register<FirstIn>("FirstIn");
    types.Register<PerchCallback>("PerchCallback");
}

}  // namespace channel
