#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentKind.h"

namespace engine {

class Object;

/// What the engine knows of one registered type: its name in files, and for components how to make
/// one, the methods that native text messages may call by name and the handlers (methods without
/// arguments, such as button taps) that scene files may bind by name. Records (plain structs such as
/// configuration tables) have a name only here; how documents fill a type is engine::Reflection's.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    /// Empty for records.
    std::function<std::unique_ptr<Component>()> create;
    /// The registered type's address inside a component of this type; field setters take it.
    void* (*instanceOf)(Component&) = nullptr;
    std::map<std::string, std::function<void(Component&, const std::string&)>, std::less<>> messages;
    std::map<std::string, std::function<void(Component&)>, std::less<>> handlers;

    bool IsComponent() const { return static_cast<bool>(create); }
};

/// The component and record types of one world, for lookup by name or type and dispatch by method
/// name. Each type registers once, by name; registering a name again for the same type returns the
/// first registration. A name already taken by another type is refused with an error line: that
/// registration goes nowhere.
class TypeRegistry {
public:
    template <class T>
    requires std::is_base_of_v<Component, T> TypeInfo& Register(std::string name) {
        TypeInfo& info = Add(std::move(name), typeid(T), [] { return Component::Make<T>(); });
        info.instanceOf = [](Component& c) -> void* { return static_cast<T*>(&c); };
        return info;
    }
    /// A plain type read by field names (configuration tables, nested values, replies).
    template <class T>
    TypeInfo& RegisterRecord(std::string name) {
        return Add(std::move(name), typeid(T), nullptr);
    }
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;

    /// Calls `method` with `text` on every component of `object` whose type declares it; false when
    /// none does.
    bool Deliver(Object& object, std::string_view method, const std::string& text) const;
    /// Calls the handler named `handler` on every component of `object` whose type declares it; false
    /// when none does.
    bool CallHandler(Object& object, std::string_view handler) const;

    /// The kind of `component`'s concrete type in this world, registered or not; made on first use.
    ComponentKind& KindOf(const Component& component);
    /// Every kind made so far, in the order they were made.
    const std::vector<ComponentKind*>& Kinds() const { return kindList; }

private:
    TypeInfo& Add(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create);

    std::vector<std::unique_ptr<TypeInfo>> types;
    // Registrations refused for a name that another type holds; nothing finds them.
    std::vector<std::unique_ptr<TypeInfo>> rejected;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::map<std::type_index, TypeInfo*> byType;
    std::unordered_map<std::type_index, std::unique_ptr<ComponentKind>> kinds;
    std::vector<ComponentKind*> kindList;
};

}  // namespace engine
