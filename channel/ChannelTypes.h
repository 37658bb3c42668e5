#pragma once

namespace engine {
class Reflection;
}

namespace channel {

/// Registers the channel's components, their fields and the receiver's message method, so that
/// scenes can hold them and native replies can reach "MarReceive".
void RegisterChannelTypes(engine::Reflection& types);

}  // namespace channel
