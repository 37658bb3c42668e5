#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/FieldInfo.h"
#include "engine/core/Component.h"

namespace engine {

class Object;

/// What the engine knows of one registered type: its name in files, its fields, and for components
/// how to make one, the methods that native text messages may call by name and the handlers (methods
/// without arguments, such as button taps) that scene files may bind by name. Records (plain
/// structs such as configuration tables) have fields only.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    /// Empty for records.
    std::function<std::unique_ptr<Component>()> create;
    /// The registered type's address inside a component of this type; field setters take it.
    void* (*instanceOf)(Component&) = nullptr;
    std::vector<FieldInfo> fields;
    std::map<std::string, std::function<void(Component&, const std::string&)>, std::less<>> messages;
    std::map<std::string, std::function<void(Component&)>, std::less<>> handlers;

    bool IsComponent() const { return static_cast<bool>(create); }
    const FieldInfo* FindField(std::string_view fieldName) const;
};

class TypeRegistry;

/// Declares the fields (and, for components, message methods) of one registered type `T`.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry(registry), info(info) {}

    /// A data member (of T or a base of T), read from the document value of the same name.
    template <class M, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(std::string name, M C::*member) {
        AddField(std::move(name), [member](const nlohmann::json& value, FieldDecoder& decoder) {
            return Bind(FieldCodec<M>::Decode(value, decoder), [member](auto& value, void* instance, auto& links) {
                FieldCodec<M>::Apply(value, static_cast<T*>(instance)->*member, links);
            });
        });
        return *this;
    }

    /// A value behind a getter and a setter (members kept private, or a change that must be noticed).
    template <class Getter, class Setter>
    TypeBuilder& Property(std::string name, Getter get, Setter set) {
        using M = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        AddField(std::move(name), [get, set](const nlohmann::json& value, FieldDecoder& decoder) {
            return Bind(FieldCodec<M>::Decode(value, decoder), [get, set](auto& value, void* instance, auto& links) {
                T& target = *static_cast<T*>(instance);
                M current = std::invoke(get, std::as_const(target));
                FieldCodec<M>::Apply(value, current, links);
                std::invoke(set, target, std::move(current));
            });
        });
        return *this;
    }

    /// Takes over every field registered so far for `Base`, a registered base class of T.
    template <class Base>
        requires std::is_base_of_v<Base, T>
    TypeBuilder& Inherit();

    /// A method that a native message may call with its text.
    TypeBuilder& Message(std::string name, void (T::*method)(const std::string&))
        requires std::is_base_of_v<Component, T>
    {
        info.messages[std::move(name)] = [method](Component& c, const std::string& text) {
            (static_cast<T&>(c).*method)(text);
        };
        return *this;
    }

    /// A method without arguments that a scene file may bind by name (a button's click handler).
    TypeBuilder& Handler(std::string name, void (T::*method)())
        requires std::is_base_of_v<Component, T>
    {
        info.handlers[std::move(name)] = [method](Component& c) { (static_cast<T&>(c).*method)(); };
        return *this;
    }

    /// A handler that runs `call` on the component: one method bound under several names, each name
    /// with its own argument.
    TypeBuilder& Handler(std::string name,
                         std::function<void(T&)> call) requires std::is_base_of_v<Component, T> {
        info.handlers[std::move(name)] = [call = std::move(call)](Component& c) { call(static_cast<T&>(c)); };
        return *this;
    }

private:
    // Turns a decoded value into a setter that owns it.
    template <class Decoded, class Write>
    static std::optional<FieldSetter> Bind(std::optional<Decoded> decoded, Write write) {
        if (!decoded) return std::nullopt;
        return FieldSetter([value = std::move(*decoded), write](void* instance, const FieldLinks& links) {
            write(value, instance, links);
        });
    }
    void AddField(std::string name, decltype(FieldInfo::decode) decode);

    TypeRegistry& registry;
    TypeInfo& info;
};

/// The component and record types of one world. Each type registers once, by name; registering a
/// name again for the same type returns the first registration. A name already taken by another
/// type is refused with an error line: that registration's fields go nowhere.
class TypeRegistry {
public:
    template <class T>
        requires std::is_base_of_v<Component, T>
    TypeBuilder<T> Register(std::string name) {
        TypeInfo& info = Add(std::move(name), typeid(T), [] { return Component::Make<T>(); });
        info.instanceOf = [](Component& c) -> void* { return static_cast<T*>(&c); };
        return TypeBuilder<T>(*this, info);
    }
    /// A plain type read by field names (configuration tables, nested values, replies).
    template <class T>
    TypeBuilder<T> RegisterRecord(std::string name) {
        return TypeBuilder<T>(*this, Add(std::move(name), typeid(T), nullptr));
    }
    /// Names for the values of an enumeration, so that documents may write them by name.
    template <class E>
        requires std::is_enum_v<E>
    void RegisterEnum(std::vector<std::pair<std::string, E>> names) {
        auto& list = enums[typeid(E)];
        for (auto& [name, value] : names) list.emplace_back(std::move(name), static_cast<std::int64_t>(value));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::optional<std::int64_t> FindEnumValue(std::type_index type, std::string_view name) const;

    /// Calls `method` with `text` on every component of `object` whose type declares it; false when
    /// none does.
    bool Deliver(Object& object, std::string_view method, const std::string& text) const;
    /// Calls the handler named `handler` on every component of `object` whose type declares it; false
    /// when none does.
    bool CallHandler(Object& object, std::string_view handler) const;

private:
    template <class T>
    friend class TypeBuilder;
    TypeInfo& Add(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create);
    static void AddField(TypeInfo& info, FieldInfo field);

    std::vector<std::unique_ptr<TypeInfo>> types;
    // Registrations refused for a name that another type holds; nothing finds them.
    std::vector<std::unique_ptr<TypeInfo>> rejected;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::map<std::type_index, TypeInfo*> byType;
    std::map<std::type_index, std::vector<std::pair<std::string, std::int64_t>>> enums;
};

template <class T>
void TypeBuilder<T>::AddField(std::string name, decltype(FieldInfo::decode) decode) {
    TypeRegistry::AddField(info, FieldInfo{std::move(name), std::move(decode)});
}

template <class T>
template <class Base>
    requires std::is_base_of_v<Base, T>
TypeBuilder<T>& TypeBuilder<T>::Inherit() {
    const TypeInfo* base = registry.Find(typeid(Base));
    if (!base) return *this;
    for (const FieldInfo& field : base->fields) {
        auto decode = [inner = field.decode](const nlohmann::json& value,
                                             FieldDecoder& decoder) -> std::optional<FieldSetter> {
            auto set = inner(value, decoder);
            if (!set) return std::nullopt;
            return FieldSetter([set = std::move(*set)](void* instance, const FieldLinks& links) {
                set(static_cast<Base*>(static_cast<T*>(instance)), links);
            });
        };
        TypeRegistry::AddField(info, FieldInfo{field.name, std::move(decode)});
    }
    return *this;
}

}  // namespace engine
