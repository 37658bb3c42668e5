#include "engine/core/TypeRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == fieldName; });
    return it == fields.end() ? nullptr : &*it;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type,
                            std::function<std::unique_ptr<Component>()> create) {
    if (auto it = byName.find(name); it != byName.end()) {
        if (it->second->type == type) return *it->second;
        // Fields declared for another type would be written into instances of the first one.
        Log::Error("Type '{}' not registered: the name belongs to another type", name);
        rejected.push_back(std::make_unique<TypeInfo>());
        rejected.back()->name = std::move(name);
        rejected.back()->type = type;
        return *rejected.back();
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    info->create = std::move(create);
    TypeInfo* raw = info.get();
    types.push_back(std::move(info));
    byName[std::move(name)] = raw;
    byType[type] = raw;
    return *raw;
}

void TypeRegistry::AddField(TypeInfo& info, FieldInfo field) {
    // Declaring a field again replaces it.
    for (FieldInfo& existing : info.fields)
        if (existing.name == field.name) {
            existing = std::move(field);
            return;
        }
    info.fields.push_back(std::move(field));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

std::optional<std::int64_t> TypeRegistry::FindEnumValue(std::type_index type, std::string_view name) const {
    auto it = enums.find(type);
    if (it == enums.end()) return std::nullopt;
    for (auto& [enumerator, value] : it->second)
        if (enumerator == name) return value;
    return std::nullopt;
}

bool TypeRegistry::Deliver(Object& object, std::string_view method, const std::string& text) const {
    // Collect first: a handler may add or remove components.
    std::vector<Ref<Component>> receivers;
    std::vector<const std::function<void(Component&, const std::string&)>*> handlers;
    for (auto& c : object.Components()) {
        if (c->DestroyPending()) continue;
        Component& component = *c;
        const TypeInfo* info = Find(typeid(component));
        if (!info) continue;
        auto it = info->messages.find(method);
        if (it == info->messages.end()) continue;
        receivers.emplace_back(c.get());
        handlers.push_back(&it->second);
    }
    for (std::size_t i = 0; i < receivers.size(); ++i)
        if (receivers[i]) (*handlers[i])(*receivers[i], text);
    return !receivers.empty();
}

}  // namespace engine
