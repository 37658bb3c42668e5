#include "channel/ChannelTypes.h"

#include "channel/ADManager.h"
#include "channel/FirstIn.h"
#include "channel/PerchCallback.h"
#include "channel/SDKManager.h"
#include "engine/assets/Reflection.h"

namespace channel {

void RegisterChannelTypes(engine::Reflection& types) {
    types.Register<ADManager>("ADManager")
        .Field("banner", &ADManager::banner)
        .Field("inter", &ADManager::inter)
        .Field("video", &ADManager::video)
        .Field("bigNative", &ADManager::bigNative);
    types.Register<SDKManager>("SDKManager");
    types.Register<FirstIn>("FirstIn");
    types.Register<PerchCallback>("PerchCallback")
        .Field("IsLogin", &PerchCallback::IsLogin)
        .Message("recieveMessageFromAndroid", &PerchCallback::recieveMessageFromAndroid);
}

}  // namespace channel
