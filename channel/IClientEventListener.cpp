/*
 * Builds the log name of a listener from its run-time type, so a derived class gets a readable one
 * without overriding anything.
 */
#include "channel/IClientEventListener.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace channel {

namespace {

// The class name without its namespaces ("ADManager").
std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. On failure the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // For "channel::ADManager" the last "::" is at 7, so the name starts at 9.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

std::string IClientEventListener::ToString() const {
    std::string type = ShortTypeName(typeid(*this));
    if (auto* component = dynamic_cast<const engine::Component*>(this))
        return component->Owner().Name() + " (" + type + ")";
    return type;
}

}  // namespace channel
