#pragma once

#include <fmt/format.h>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/FieldDecoder.h"
#include "engine/assets/FieldLinks.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

/// How one member type is read from a JSON value. `Decode` checks and converts once per document
/// (errors go to the decoder; nullopt keeps the member's default); `Apply` writes the decoded value
/// into a member, once per copy, resolving file-local references through the copy's links.
///
/// The primary template serves records: class types registered with TypeRegistry::RegisterRecord,
/// written as JSON objects of their fields.
template <class T>
struct FieldCodec {
    static_assert(std::is_class_v<T>, "unsupported field type");
    using Decoded = std::vector<FieldSetter>;
    static std::optional<Decoded> Decode(const nlohmann::json& value, FieldDecoder& decoder) {
        return decoder.DecodeRecord(typeid(T), value);
    }
    static void Apply(const Decoded& fields, T& out, const FieldLinks& links) {
        for (const FieldSetter& set : fields) set(&out, links);
    }
};

/// Values that are complete once decoded.
template <class T>
struct PlainCodec {
    using Decoded = T;
    static void Apply(const T& value, T& out, const FieldLinks&) { out = value; }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
    static std::optional<bool> Decode(const nlohmann::json& value, FieldDecoder& decoder) {
        if (auto b = json_read::Bool(value)) return b;
        json_read::ExpectedError(decoder, "true or false", value);
        return std::nullopt;
    }
};

/// Integers; a number with a fraction or out of the type's range is refused.
template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct FieldCodec<T> : PlainCodec<T> {
    static std::optional<T> Decode(const nlohmann::json& value, FieldDecoder& decoder) {
        auto number = json_read::Integer(value);
        if (!number) {
            json_read::ExpectedError(decoder, "an integer", value);
            return std::nullopt;
        }
        if (number->isUnsigned) {
            if (std::in_range<T>(number->unsignedValue)) return static_cast<T>(number->unsignedValue);
        } else if (number->whole && std::in_range<T>(number->signedValue)) {
            return static_cast<T>(number->signedValue);
        }
        decoder.TypeError(fmt::format("expected an integer in range, got {}", json_read::Dump(value)));
        return std::nullopt;
    }
};

template <std::floating_point T>
struct FieldCodec<T> : PlainCodec<T> {
    static std::optional<T> Decode(const nlohmann::json& value, FieldDecoder& decoder) {
        if (auto d = json_read::Number(value)) return static_cast<T>(*d);
        json_read::ExpectedError(decoder, "a number", value);
        return std::nullopt;
    }
};

template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
    static std::optional<std::string> Decode(const nlohmann::json& value, FieldDecoder& decoder) {
        if (const std::string* text = json_read::String(value)) return *text;
        json_read::ExpectedError(decoder, "a string", value);
        return std::nullopt;
    }
};

/// glm::vec2/vec3/vec4 as arrays of N numbers.
template <glm::length_t N, glm::qualifier Q>
struct FieldCodec<glm::vec<N, float, Q>> : PlainCodec<glm::vec<N, float, Q>> {
    static std::optional<glm::vec<N, float, Q>> Decode(const nlohmann::json& value, FieldDecoder& decoder) {
        glm::vec<N, float, Q> out;
        if (!json_read::Floats(value, &out[0], static_cast<std::size_t>(N))) {
            decoder.TypeError(
                fmt::format("expected an array of {} numbers, got {}", N, json_read::Dump(value)));
            return std::nullopt;
        }
        return out;
    }
};

/// Rotations as Euler degrees [x, y, z] (engine::EulerToQuat's convention).
template <glm::qualifier Q>
struct FieldCodec<glm::qua<float, Q>> : PlainCodec<glm::qua<float, Q>> {
    static std::optional<glm::qua<float, Q>> Decode(const nlohmann::json& value, FieldDecoder& decoder) {
        auto euler = FieldCodec<glm::vec3>::Decode(value, decoder);
        if (!euler) return std::nullopt;
        return glm::qua<float, Q>(EulerToQuat(*euler));
    }
};

/// Enumerations as integers, or by name when the enum is registered with RegisterEnum.
template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> : PlainCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static std::optional<T> Decode(const nlohmann::json& value, FieldDecoder& decoder) {
        if (const std::string* name = json_read::String(value)) {
            auto v = decoder.EnumValue(typeid(T), *name);
            if (v) return static_cast<T>(*v);
            return std::nullopt;
        }
        auto v = FieldCodec<Underlying>::Decode(value, decoder);
        if (!v) return std::nullopt;
        return static_cast<T>(*v);
    }
};

/// References inside the document: `{"ref": id}` or null. An object id given for a component
/// reference means that object's first component of the referenced type.
template <class U>
struct FieldCodec<Ref<U>> {
    struct Decoded {
        std::optional<LocalRef> target;
        std::string where;
    };
    static std::optional<Decoded> Decode(const nlohmann::json& value, FieldDecoder& decoder) {
        if (json_read::IsNull(value)) return Decoded{};
        auto target = decoder.DecodeRef(value);
        if (!target) return std::nullopt;
        return Decoded{target, decoder.Where()};
    }
    static void Apply(const Decoded& d, Ref<U>& out, const FieldLinks& links) {
        out = d.target ? Resolve(*d.target, links) : nullptr;
        if (d.target && !out) Log::Error("{}: the referenced id is not of the field's type", d.where);
    }

private:
    static U* Resolve(LocalRef target, const FieldLinks& links) {
        auto index = static_cast<std::size_t>(target.index);
        if (target.kind == LocalRef::Kind::Object) {
            Object* o = index < links.objects.size() ? links.objects[index] : nullptr;
            if constexpr (std::is_same_v<U, Object>)
                return o;
            else
                return o ? o->GetComponent<U>() : nullptr;
        }
        Component* c = index < links.components.size() ? links.components[index] : nullptr;
        if constexpr (std::is_same_v<U, Object>)
            return c ? &c->Owner() : nullptr;
        else
            return dynamic_cast<U*>(c);
    }
};

/// Assets by path: `{"asset": "Materials/Wall"}` or null; one shared instance per path.
template <class A>
struct FieldCodec<std::shared_ptr<A>> : PlainCodec<std::shared_ptr<A>> {
    static std::optional<std::shared_ptr<A>> Decode(const nlohmann::json& value, FieldDecoder& decoder) {
        if (json_read::IsNull(value)) return std::shared_ptr<A>();
        std::shared_ptr<void> asset = decoder.DecodeAsset(value, typeid(std::remove_const_t<A>));
        if (!asset) return std::nullopt;
        return std::static_pointer_cast<A>(asset);
    }
};

/// Lists as JSON arrays; one bad element keeps the whole list at its default.
template <class E>
struct FieldCodec<std::vector<E>> {
    using Decoded = std::vector<typename FieldCodec<E>::Decoded>;
    static std::optional<Decoded> Decode(const nlohmann::json& value, FieldDecoder& decoder) {
        auto size = json_read::ArraySize(value);
        if (!size) {
            json_read::ExpectedError(decoder, "an array", value);
            return std::nullopt;
        }
        Decoded out;
        out.reserve(*size);
        bool ok = true;
        for (std::size_t i = 0; i < *size; ++i) {
            auto scope = decoder.Enter(fmt::format("[{}]", i));
            auto element = FieldCodec<E>::Decode(json_read::At(value, i), decoder);
            if (element)
                out.push_back(std::move(*element));
            else
                ok = false;
        }
        if (!ok) return std::nullopt;
        return out;
    }
    static void Apply(const Decoded& d, std::vector<E>& out, const FieldLinks& links) {
        out.clear();
        out.reserve(d.size());
        for (const auto& element : d) {
            E e{};
            FieldCodec<E>::Apply(element, e, links);
            out.push_back(std::move(e));
        }
    }
};

}  // namespace engine
