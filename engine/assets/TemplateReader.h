#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplate.h"

namespace engine {

class FieldDecoder;

/// Reads the JSON object-tree format of scenes and templates:
///
///     {"objects": [                                     // root objects, in order
///       {"name": "Stairs", "tag": "Untagged", "active": true, "id": 1,
///        "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
///        "components": [
///          {"type": "Level", "id": 2, "enabled": true,
///           "fields": {"duration": 30, "target": {"ref": 3}, "wall": {"asset": "Materials/Wall"}}}],
///        "children": [{"name": "Step", "id": 3}]}]}
///
/// - Every key is optional. name: "Object"; tag: "Untagged"; active, enabled: true.
/// - "transform" holds local position, rotation (Euler degrees x, y, z) and scale. A UI object has
///   "rectTransform" instead, which adds anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta.
/// - "id": an integer unique in the file, on objects and components, for `{"ref": id}` values of
///   reference fields. An object id given to a component reference means that object's first
///   component of the field's type (its transform for Ref<Transform>).
/// - `{"asset": "path"}`: an asset by path (without extension), loaded once and shared.
/// - Field values: see engine/assets/FieldCodec.h (numbers, true/false, strings, arrays for vectors
///   and lists, Euler degrees for rotations, integers or names for enums, objects for records).
///
/// Unknown keys, component types or fields give an error line naming the file, the object and the
/// field, and reading goes on without them. A value of the wrong type or out of its field's range
/// (a number written as text, say) makes the whole file one that cannot be loaded: one error line
/// with the count and the first of them, and null. A document that is not an object with an
/// "objects" array gives an error line and null.
std::shared_ptr<ObjectTemplate> ReadTemplate(const nlohmann::json& document, FieldDecoder& decoder);

}  // namespace engine
