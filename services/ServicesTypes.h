#pragma once

namespace engine {
class Reflection;
}

namespace services {

/// Registers the service layer's components and configuration records with their fields.
void RegisterServicesTypes(engine::Reflection& types);

}  // namespace services
