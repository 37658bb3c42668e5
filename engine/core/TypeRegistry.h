#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Object;

/// What the engine knows of one component type: its name in files, how to make one, and the methods
/// that native text messages may call by name.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, std::function<void(Component&, const std::string&)>, std::less<>> messages;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}
    /// A method that a native message may call with its text.
    TypeBuilder& Message(std::string name, void (T::*method)(const std::string&)) {
        info.messages[std::move(name)] = [method](Component& c, const std::string& text) {
            (static_cast<T&>(c).*method)(text);
        };
        return *this;
    }

private:
    TypeInfo& info;
};

/// The component types of one world. Each type registers once, by name.
class TypeRegistry {
public:
    template <class T>
    TypeBuilder<T> Register(std::string name) {
        TypeInfo& info = Add(std::move(name), typeid(T), [] { return Component::Make<T>(); });
        return TypeBuilder<T>(info);
    }
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;

    /// Calls `method` with `text` on every component of `object` whose type declares it; false when
    /// none does.
    bool Deliver(Object& object, std::string_view method, const std::string& text) const;

private:
    TypeInfo& Add(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create);

    std::vector<std::unique_ptr<TypeInfo>> types;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::map<std::type_index, TypeInfo*> byType;
};

}  // namespace engine
