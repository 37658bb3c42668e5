/*
 * Builds an ObjectTemplate from a JSON object tree. ReadList and ReadObject call each other down
 * the tree, appending one entry per object to nodes and one to pendingNodes, while ReadId gathers
 * the ids. DecodeValues then walks both vectors by index and decodes transforms and component
 * fields with the complete id table at hand. Errors go to the caller's FieldDecoder, and its count
 * of type errors decides at the end between a template and null.
 */
#include "engine/assets/TemplateReader.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <string_view>
#include <utility>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/FieldDecoder.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::array kObjectKeys = {"name",      "tag",           "active",     "id",
                                    "transform", "rectTransform", "components", "children"};
constexpr std::array kComponentKeys = {"type", "id", "enabled", "fields"};

template <std::size_t N>
bool Known(const std::array<const char*, N>& keys, std::string_view key) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// Reads a node's values in two passes: the first builds the tree and collects ids, the second decodes
// field values, so that references may point forward in the file.
class Reader {
public:
    explicit Reader(FieldDecoder& decoder) : decoder(decoder), types(decoder.Types()) {}

    std::shared_ptr<ObjectTemplate> Read(const nlohmann::json& document) {
        const nlohmann::json* objects = document.is_object() ? Member(document, "objects") : nullptr;
        if (!objects || !objects->is_array()) {
            decoder.Error("expected an object with an \"objects\" array");
            return nullptr;
        }
        // Lines are held from here on because a type error may turn up as late as the second pass,
        // and one summary line then takes the place of them all.
        decoder.HoldLines();
        for (auto& [key, value] : document.items())
            if (key != "objects") decoder.Error(fmt::format("unknown key '{}'", key));
        // A parent of -1 marks a root object.
        ReadList(*objects, -1, "");
        // The table is full only after the first pass. It is taken back below because it belongs
        // to this Reader, while the decoder belongs to the caller.
        decoder.SetLocalIds(&ids);
        for (std::size_t i = 0; i < nodes.size(); ++i) DecodeValues(i);
        decoder.SetLocalIds(nullptr);
        decoder.SetObject("");
        if (int wrong = decoder.TypeErrorCount(); wrong > 0) {
            // Values of the wrong type mean the file was not written for this game (numbers as text,
            // say): what would load of it is no level or scene one can play.
            decoder.DropLines();
            // The two endings give "1 value is of the wrong type" and "3 values are of the wrong
            // type".
            Log::Error("{}: the file cannot be loaded: {} value{} of the wrong type, the first: {}",
                       decoder.Source(), wrong, wrong == 1 ? " is" : "s are", decoder.FirstTypeError());
            return nullptr;
        }
        decoder.ReleaseLines();
        // The nodes are moved out, so a Reader serves for one Read.
        return std::make_shared<ObjectTemplate>(decoder.Source(), std::move(nodes));
    }

private:
    // What the second pass needs of a node beyond the template's own data. The pointers lead into
    // the document given to Read, which must stay unchanged until DecodeValues is done. `fields`
    // runs parallel to the node's parts, with null for a component that has no "fields" key.
    struct Pending {
        std::string path;
        const nlohmann::json* transform = nullptr;
        std::vector<const nlohmann::json*> fields;
    };

    // Null means the key is absent; a key whose value is JSON null still gives a pointer.
    static const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    // Writes `out` only when the key is present and its value decodes, so what `out` held before
    // is the default: an object without a name stays "Object".
    template <class T>
    void ReadValue(const nlohmann::json& object, const char* key, T& out) {
        if (const nlohmann::json* value = Member(object, key)) {
            auto scope = decoder.Enter(key);
            if (auto decoded = FieldCodec<T>::Decode(*value, decoder)) out = std::move(*decoded);
        }
    }

    // The first holder of an id keeps it, since emplace leaves an existing entry alone: with id 3
    // on two objects, the table still leads to the first and the second gets the error.
    void ReadId(const nlohmann::json& object, LocalRef target) {
        const nlohmann::json* value = Member(object, "id");
        if (!value) return;
        auto scope = decoder.Enter("id");
        auto id = FieldCodec<int>::Decode(*value, decoder);
        if (id && !ids.emplace(*id, target).second)
            decoder.Error(fmt::format("id {} is used twice in this file", *id));
    }

    void ReadList(const nlohmann::json& list, int parent, const std::string& parentPath) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_object()) {
                // After an earlier sibling the decoder still names that sibling or one of its
                // descendants, so the parent is set again before the error.
                decoder.SetObject(parentPath);
                decoder.Error(fmt::format("entry {} of the object list is not an object", i));
                continue;
            }
            ReadObject(list[i], parent, parentPath);
        }
    }

    void ReadObject(const nlohmann::json& object, int parent, const std::string& parentPath) {
        ObjectTemplate::Node node;
        node.name = "Object";
        node.parent = parent;
        // The object's own path needs its name, so an error in the name itself is reported against
        // the parent.
        decoder.SetObject(parentPath);
        ReadValue(object, "name", node.name);
        Pending pending;
        // "Step" under "Stairs" becomes "Stairs/Step"; a root object's path is its bare name.
        pending.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        decoder.SetObject(pending.path);
        for (auto& [key, value] : object.items())
            if (!Known(kObjectKeys, key)) decoder.Error(fmt::format("unknown key '{}'", key));
        ReadValue(object, "tag", node.tag);
        ReadValue(object, "active", node.active);
        // The place this node takes when it is pushed below. It holds because no other node is
        // added before that; the id table and the children's parent links both rely on it.
        int index = static_cast<int>(nodes.size());
        ReadId(object, {LocalRef::Kind::Object, index});

        pending.transform = Member(object, "transform");
        if (const nlohmann::json* rect = Member(object, "rectTransform")) {
            if (pending.transform)
                decoder.Error("has both \"transform\" and \"rectTransform\"; the rect one is used");
            pending.transform = rect;
            node.rect = true;
        }
        if (const nlohmann::json* components = Member(object, "components")) {
            auto scope = decoder.Enter("components");
            if (!components->is_array())
                decoder.Error(fmt::format("expected an array, got {}", components->type_name()));
            else
                for (const nlohmann::json& component : *components) ReadComponent(component, node, pending);
        }
        // Both vectors grow together, before the children are read, so that they share indexes and
        // a parent comes ahead of its children. A root Stairs with a child Step, followed by a
        // root Door, gives nodes 0, 1, 2 with parents -1, 0, -1.
        nodes.push_back(std::move(node));
        // A copy, because `pending` is moved away next and a reference into pendingNodes would
        // dangle once the children make that vector reallocate.
        std::string path = pending.path;
        pendingNodes.push_back(std::move(pending));

        if (const nlohmann::json* children = Member(object, "children")) {
            if (children->is_array()) {
                ReadList(*children, index, path);
            } else {
                decoder.SetObject(path);
                decoder.Error(fmt::format("children: expected an array, got {}", children->type_name()));
            }
        }
    }

    // Adds a part and its fields pointer together or not at all: a refused component returns
    // before either is pushed, which keeps the two lists aligned.
    void ReadComponent(const nlohmann::json& component, ObjectTemplate::Node& node, Pending& pending) {
        const nlohmann::json* typeName = component.is_object() ? Member(component, "type") : nullptr;
        if (!typeName || !typeName->is_string()) {
            decoder.Error(fmt::format("expected an object with a \"type\" string, got {}", component.dump()));
            return;
        }
        std::string name = typeName->get<std::string>();
        const TypeInfo* type = types.Find(name);
        if (!type || !type->IsComponent()) {
            decoder.Error(fmt::format("unknown component type '{}'", name));
            return;
        }
        auto scope = decoder.Enter(name);
        for (auto& [key, value] : component.items())
            if (!Known(kComponentKeys, key)) decoder.Error(fmt::format("unknown key '{}'", key));
        ObjectTemplate::Part part;
        part.type = type;
        ReadValue(component, "enabled", part.enabled);
        // Components are numbered through the whole file, not per object, and those without an id
        // count too: after an object with components 0 and 1, the next object's first is 2.
        ReadId(component, {LocalRef::Kind::Component, partCount++});
        node.parts.push_back(std::move(part));
        pending.fields.push_back(Member(component, "fields"));
    }

    // Relies on nodes[index] and pendingNodes[index] describing the same object. Parts without
    // "fields", and a node without a transform, keep the values they were constructed with.
    void DecodeValues(std::size_t index) {
        ObjectTemplate::Node& node = nodes[index];
        const Pending& pending = pendingNodes[index];
        decoder.SetObject(pending.path);
        if (pending.transform) {
            const TypeInfo* transformType = types.Find(node.rect ? "RectTransform" : "Transform");
            auto scope = decoder.Enter(node.rect ? "rectTransform" : "transform");
            if (transformType) node.transform = decoder.DecodeFields(*transformType, *pending.transform);
        }
        for (std::size_t i = 0; i < node.parts.size(); ++i) {
            if (!pending.fields[i]) continue;
            ObjectTemplate::Part& part = node.parts[i];
            auto scope = decoder.Enter(part.type->name);
            part.fields = decoder.DecodeFields(*part.type, *pending.fields[i]);
        }
    }

    FieldDecoder& decoder;
    const Reflection& types;
    std::vector<ObjectTemplate::Node> nodes;
    std::vector<Pending> pendingNodes;
    std::map<int, LocalRef> ids;
    int partCount = 0;
};

}  // namespace

std::shared_ptr<ObjectTemplate> ReadTemplate(const nlohmann::json& document, FieldDecoder& decoder) {
    return Reader(decoder).Read(document);
}

}  // namespace engine
