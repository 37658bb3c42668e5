#pragma once

namespace engine {
class TypeRegistry;
}

namespace channel {

/// Registers the channel's components, their fields and the receiver's message method, so that
/// scenes can hold them and native replies can reach "MarReceive".
void RegisterChannelTypes(engine::TypeRegistry& types);

}  // namespace channel
