/*
 * Stores and looks up what registration declares: fields by the address of their TypeInfo,
 * enumerator names by C++ type, transform kinds by name. A failed lookup gives an empty list, null
 * or nullopt.
 */
#include "engine/assets/Reflection.h"

#include <algorithm>

namespace engine {

const std::vector<FieldInfo>& Reflection::Fields(const TypeInfo& type) const {
    static const std::vector<FieldInfo> none;
    auto it = fields.find(&type);
    return it == fields.end() ? none : it->second;
}

const FieldInfo* Reflection::FindField(const TypeInfo& type, std::string_view fieldName) const {
    const std::vector<FieldInfo>& list = Fields(type);
    auto it = std::find_if(list.begin(), list.end(), [&](const FieldInfo& f) { return f.name == fieldName; });
    // Points into the type's vector, so a later AddField for that type may invalidate it.
    return it == list.end() ? nullptr : &*it;
}

void Reflection::AddField(const TypeInfo& type, FieldInfo field) {
    std::vector<FieldInfo>& list = fields[&type];
    for (FieldInfo& existing : list)
        if (existing.name == field.name) {
            // Replaced in place, so the field keeps its position in declaration order.
            existing = std::move(field);
            return;
        }
    list.push_back(std::move(field));
}

std::optional<std::int64_t> Reflection::FindEnumValue(std::type_index type, std::string_view name) const {
    auto it = enums.find(type);
    if (it == enums.end()) return std::nullopt;
    // Names are tried in registration order, so the first of two equal names wins.
    for (auto& [enumerator, value] : it->second)
        if (enumerator == name) return value;
    return std::nullopt;
}

const TransformKind* Reflection::FindTransform(std::string_view name) const {
    auto it = transforms.find(name);
    return it == transforms.end() ? nullptr : &it->second;
}

}  // namespace engine
