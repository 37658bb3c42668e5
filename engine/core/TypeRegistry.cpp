/*
 * Holds a world's component and record types and calls component methods by name. Add owns each
 * TypeInfo through a unique_ptr, while the name and type maps hold raw pointers to it, so
 * references handed out stay valid as more types register. Deliver and CallHandler share Dispatch,
 * which looks up each component's concrete type, then the method's entry in one of that type's
 * tables. KindOf fills a separate table that needs no registration.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type,
                            std::function<std::unique_ptr<Component>()> create) {
    if (auto it = byName.find(name); it != byName.end()) {
        if (it->second->type == type) return *it->second;
        // Fields declared for another type would be written into instances of the first one.
        Log::Error("Type '{}' not registered: the name belongs to another type", name);
        // The caller still gets a TypeInfo to fill in, but it is in neither map and has no
        // `create`.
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
    // A type registered under a second name gets a second TypeInfo; both names resolve, and lookup
    // by type gives the newer.
    byType[type] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

ComponentKind& TypeRegistry::KindOf(const Component& component) {
    // typeid gives the dynamic type, so a derived component gets a kind of its own rather than its
    // base's.
    auto [it, made] = kinds.try_emplace(typeid(component));
    if (made) {
        it->second = std::make_unique<ComponentKind>();
        kindList.push_back(it->second.get());
    }
    return *it->second;
}

namespace {

// Calls `call` with each component of `object` whose type's `table` holds `name`, and that entry.
template <class Table, class Call>
bool Dispatch(const TypeRegistry& types, Object& object, Table TypeInfo::*table, std::string_view name,
              Call call) {
    // Collect first: a call may add or remove components.
    std::vector<Ref<Component>> receivers;
    std::vector<const typename Table::mapped_type*> entries;
    for (auto& c : object.Components()) {
        if (c->DestroyPending()) continue;
        Component& component = *c;
        const TypeInfo* info = types.Find(typeid(component));
        if (!info) continue;
        auto it = (info->*table).find(name);
        if (it == (info->*table).end()) continue;
        receivers.emplace_back(c.get());
        entries.push_back(&it->second);
    }
    // The Ref is tested right before its call, since an earlier call may have removed that
    // receiver.
    for (std::size_t i = 0; i < receivers.size(); ++i)
        if (receivers[i]) call(*entries[i], *receivers[i]);
    return !receivers.empty();
}

}  // namespace

bool TypeRegistry::Deliver(Object& object, std::string_view method, const std::string& text) const {
    return Dispatch(*this, object, &TypeInfo::messages, method,
                    [&text](auto& fn, Component& c) { fn(c, text); });
}

bool TypeRegistry::CallHandler(Object& object, std::string_view handler) const {
    return Dispatch(*this, object, &TypeInfo::handlers, handler, [](auto& fn, Component& c) { fn(c); });
}

}  // namespace engine
