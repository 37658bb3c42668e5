#pragma once

namespace engine {

/// An object tree loaded from a JSON file, from which copies are created (World::Instantiate).
class ObjectTemplate {};

}  // namespace engine
