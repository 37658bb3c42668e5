/*
 * Builds live copies of a decoded template in three stages: one pass creates the objects and
 * components, a second runs the stored setters on them, and the roots are then placed and
 * activated. Both passes walk the nodes in the same order, so node indices and component slots
 * mean the same in each. The World::Instantiate overloads run all this and hand back just the
 * first root.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

std::vector<Object*> InstantiateAll(World& world, const ObjectTemplate& source, Transform* parent,
                                    std::optional<glm::vec3> position, std::optional<glm::quat> rotation) {
    const auto& nodes = source.Nodes();
    std::vector<Object*> objects(nodes.size());
    std::vector<Component*> components;
    components.reserve(source.PartCount());
    std::vector<std::size_t> roots;
    // Rect transforms are the UI's; it registers their kind.
    const TransformKind* rectKind = world.Assets().Reflection().FindTransform("RectTransform");

    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const ObjectTemplate::Node& node = nodes[i];
        bool root = node.parent < 0;
        // A parent comes before its children in Nodes(), so its entry in objects is already filled
        // when a child asks for it.
        Transform* under = root ? parent : &objects[static_cast<std::size_t>(node.parent)]->GetTransform();
        std::unique_ptr<Transform> transform =
            node.rect && rectKind ? rectKind->make() : std::make_unique<Transform>();
        Object& object = world.CreateObject(node.name, under, std::move(transform));
        // A root stays inactive until the whole copy is built; below it the template's flags hold.
        if (root || !node.active) object.SetActive(false);
        if (root) roots.push_back(i);
        object.SetTag(node.tag);
        for (const ObjectTemplate::Part& part : node.parts) {
            Component& c = object.Attach(part.type->create());
            if (!part.enabled) c.SetEnabled(false);
            components.push_back(&c);
        }
        objects[i] = &object;
    }

    // The links are made once every object and component exists, so a setter on the first node can
    // reach the last one. They are spans over the two vectors, which must not change size from
    // here on.
    FieldLinks links{objects, components};
    // Runs on across nodes in the order of attachment: with two parts on node 0 and one on node 1,
    // their components are slots 0, 1 and 2.
    std::size_t slot = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const ObjectTemplate::Node& node = nodes[i];
        Transform& t = objects[i]->GetTransform();
        // Setters take an untyped pointer, so this test must match the one at creation for
        // instanceOf to get a transform of its own kind.
        void* transform = node.rect && rectKind ? rectKind->instanceOf(t) : static_cast<void*>(&t);
        for (const FieldSetter& set : node.transform) set(transform, links);
        for (const ObjectTemplate::Part& part : node.parts) {
            void* instance = part.type->instanceOf(*components[slot++]);
            for (const FieldSetter& set : part.fields) set(instance, links);
        }
    }

    // The roots wake together, so that a handler of one finds the others. Handlers may destroy
    // roots: hold them by handle.
    std::vector<Ref<Object>> copies;
    std::vector<std::pair<Object*, bool>> activation;
    for (std::size_t i : roots) {
        Transform& t = objects[i]->GetTransform();
        // Placed after the setters, so that it overrides the template's own position, and before
        // activation, so that handlers see it.
        if (position) t.SetPosition(*position);
        if (rotation) t.SetRotation(*rotation);
        copies.emplace_back(objects[i]);
        activation.emplace_back(objects[i], nodes[i].active);
    }
    Object::SetActiveTogether(activation);
    std::vector<Object*> out;
    // Roots destroyed by handlers are left out, so the result can be shorter than the list of
    // roots.
    for (const Ref<Object>& copy : copies)
        if (copy) out.push_back(copy.Get());
    return out;
}

namespace {

Object& FirstRoot(World& world, const ObjectTemplate& source, Transform* parent,
                  const std::vector<Object*>& roots) {
    // The callers return a reference, so an empty list still needs an object behind it.
    if (!roots.empty()) return *roots.front();
    Log::Error("{}: the template has no object to copy; an empty object stands in", source.Path());
    return world.CreateObject(source.Path(), parent);
}

}  // namespace

Object& World::Instantiate(const ObjectTemplate& source, Transform* parent) {
    return FirstRoot(*this, source, parent, InstantiateAll(*this, source, parent));
}

Object& World::Instantiate(const ObjectTemplate& source, Transform* parent, glm::vec3 position,
                           glm::quat rotation) {
    return FirstRoot(*this, source, parent, InstantiateAll(*this, source, parent, position, rotation));
}

}  // namespace engine
