#pragma once

namespace engine {
class TypeRegistry;
}

namespace services {

/// Registers the service layer's components and configuration records with their fields.
void RegisterServicesTypes(engine::TypeRegistry& types);

}  // namespace services
