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
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

/// A type that declares its own fields: `static void Reflect(TypeBuilder<T>& type)`, defined in its .cpp.
template <class T>
concept Reflectable = requires(TypeBuilder<T>& type) {
    T::Reflect(type);
};

/// How object trees make a node's transform of one registered kind (the plain one, or the UI's rect
/// transform), and reach it for the field setters of that kind.
struct TransformKind {
    const TypeInfo* type = nullptr;
    std::unique_ptr<Transform> (*make)() = nullptr;
    void* (*instanceOf)(Transform&) = nullptr;
};

/// The registered types as documents see them: the fields of each type and the names of enumerators,
/// over the world's TypeRegistry (names, creation, messages, handlers). Registering here registers
/// there too. A type that is Reflectable declares its fields when it registers.
class Reflection {
public:
    /// `types` must outlive this.
    explicit Reflection(TypeRegistry& types) : types(types) {}

    template <class T>
    requires std::is_base_of_v<Component, T> TypeBuilder<T> Register(std::string name);
    /// A plain type read by field names (configuration tables, nested values, replies).
    template <class T>
    TypeBuilder<T> RegisterRecord(std::string name);
    /// A transform type that object trees may give their nodes, a record of its fields.
    template <class T>
    requires std::is_base_of_v<Transform, T> TypeBuilder<T> RegisterTransform(std::string name);
    /// Names for the values of an enumeration, so that documents may write them by name.
    template <class E>
    requires std::is_enum_v<E>
    void RegisterEnum(std::vector<std::pair<std::string, E>> names) {
        auto& list = enums[typeid(E)];
        for (auto& [name, value] : names)
            list.emplace_back(std::move(name), static_cast<std::int64_t>(value));
    }

    TypeRegistry& Types() const { return types; }
    const TypeInfo* Find(std::string_view name) const { return types.Find(name); }
    const TypeInfo* Find(std::type_index type) const { return types.Find(type); }
    const FieldInfo* FindField(const TypeInfo& type, std::string_view fieldName) const;
    /// The fields declared for `type`, in declaration order.
    const std::vector<FieldInfo>& Fields(const TypeInfo& type) const;
    std::optional<std::int64_t> FindEnumValue(std::type_index type, std::string_view name) const;
    /// The transform kind registered by this name, or null.
    const TransformKind* FindTransform(std::string_view name) const;

    /// Declaring a field again replaces it.
    void AddField(const TypeInfo& type, FieldInfo field);

private:
    template <class T>
    TypeBuilder<T> Build(TypeInfo& info);

    TypeRegistry& types;
    // By registration, so that a registration refused for its name keeps its fields to itself.
    std::map<const TypeInfo*, std::vector<FieldInfo>> fields;
    std::map<std::type_index, std::vector<std::pair<std::string, std::int64_t>>> enums;
    std::map<std::string, TransformKind, std::less<>> transforms;
};

/// Declares the fields (and, for components, message methods and handlers) of one registered type `T`.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(Reflection& reflection, TypeInfo& info) : reflection(reflection), info(info) {}

    /// A data member (of T or a base of T), read from the document value of the same name.
    template <class M, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string name, M C::*member) {
        AddField(std::move(name), [member](const nlohmann::json& value, FieldDecoder& decoder) {
            return Bind(FieldCodec<M>::Decode(value, decoder),
                        [member](auto& value, void* instance, auto& links) {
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
            return Bind(FieldCodec<M>::Decode(value, decoder),
                        [get, set](auto& value, void* instance, auto& links) {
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
    requires std::is_base_of_v<Base, T> TypeBuilder& Inherit() {
        const TypeInfo* base = reflection.Find(typeid(Base));
        if (!base) return *this;
        for (const FieldInfo& field : reflection.Fields(*base)) {
            auto decode = [inner = field.decode](const nlohmann::json& value,
                                                 FieldDecoder& decoder) -> std::optional<FieldSetter> {
                auto set = inner(value, decoder);
                if (!set) return std::nullopt;
                return FieldSetter([set = std::move(*set)](void* instance, const FieldLinks& links) {
                    set(static_cast<Base*>(static_cast<T*>(instance)), links);
                });
            };
            reflection.AddField(info, FieldInfo{field.name, std::move(decode)});
        }
        return *this;
    }

    /// Names for the values of an enumeration that a field of T holds.
    template <class E>
    requires std::is_enum_v<E> TypeBuilder& Enum(std::vector<std::pair<std::string, E>> names) {
        reflection.RegisterEnum<E>(std::move(names));
        return *this;
    }

    /// A method that a native message may call with its text.
    TypeBuilder& Message(std::string name,
                         void (T::*method)(const std::string&)) requires std::is_base_of_v<Component, T> {
        info.messages[std::move(name)] = [method](Component& c, const std::string& text) {
            (static_cast<T&>(c).*method)(text);
        };
        return *this;
    }

    /// A method without arguments that a scene file may bind by name (a button's click handler).
    TypeBuilder& Handler(std::string name, void (T::*method)()) requires std::is_base_of_v<Component, T> {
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
    void AddField(std::string name, decltype(FieldInfo::decode) decode) {
        reflection.AddField(info, FieldInfo{std::move(name), std::move(decode)});
    }

    Reflection& reflection;
    TypeInfo& info;
};

template <class T>
requires std::is_base_of_v<Component, T> TypeBuilder<T> Reflection::Register(std::string name) {
    return Build<T>(types.Register<T>(std::move(name)));
}

template <class T>
TypeBuilder<T> Reflection::RegisterRecord(std::string name) {
    return Build<T>(types.RegisterRecord<T>(std::move(name)));
}

template <class T>
requires std::is_base_of_v<Transform, T> TypeBuilder<T> Reflection::RegisterTransform(std::string name) {
    TypeInfo& info = types.RegisterRecord<T>(name);
    transforms[std::move(name)] =
        TransformKind{&info, []() -> std::unique_ptr<Transform> { return std::make_unique<T>(); },
                      [](Transform& t) -> void* { return static_cast<T*>(&t); }};
    return Build<T>(info);
}

template <class T>
TypeBuilder<T> Reflection::Build(TypeInfo& info) {
    TypeBuilder<T> builder(*this, info);
    if constexpr (Reflectable<T>) T::Reflect(builder);
    return builder;
}

}  // namespace engine
