#include "engine/core/ComponentKind.h"

namespace engine {

namespace {

// Type facts, the same for every world: one caster per type that lookups name. Never destroyed, so
// that a world torn down by a static destructor at exit can still look its components up.
std::vector<void* (*)(Component&)>& Lookups() {
    static auto& casts = *new std::vector<void* (*)(Component&)>;
    return casts;
}

std::uint64_t typeChecks = 0;

}  // namespace

std::size_t ComponentKind::AddLookup(void* (*cast)(Component&)) {
    Lookups().push_back(cast);
    return Lookups().size() - 1;
}

void ComponentKind::Decide(Component& instance, std::size_t id) {
    if (id >= offsets.size()) offsets.resize(id + 1, undecided);
    ++typeChecks;
    void* cast = Lookups()[id](instance);
    offsets[id] = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&instance) : notA;
}

std::uint64_t ComponentKind::TypeChecks() {
    return typeChecks;
}

}  // namespace engine
