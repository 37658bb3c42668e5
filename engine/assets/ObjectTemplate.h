#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/FieldInfo.h"

namespace engine {

struct TypeInfo;

/// An object tree read from a JSON file (the format is described in engine/assets/TemplateReader.h),
/// with every field value already decoded: copies (World::Instantiate, scene loads) only create
/// objects and run setters. Immutable once read; share it.
class ObjectTemplate {
public:
    /// One component of a node.
    struct Part {
        const TypeInfo* type = nullptr;
        bool enabled = true;
        std::vector<FieldSetter> fields;
    };
    /// One object. Nodes are in depth-first order, a parent before its children, siblings in file
    /// order; component slots count the parts of all nodes in that order.
    struct Node {
        std::string name;
        std::string tag = "Untagged";
        bool active = true;
        /// Index of the parent node; -1 for a root.
        int parent = -1;
        /// A rect transform (UI) instead of a plain one.
        bool rect = false;
        std::vector<FieldSetter> transform;
        std::vector<Part> parts;
    };

    ObjectTemplate(std::string path, std::vector<Node> nodes)
        : path(std::move(path)), nodes(std::move(nodes)) {
        for (const Node& n : this->nodes) partCount += n.parts.size();
    }

    /// The file it was read from, for messages.
    const std::string& Path() const { return path; }
    const std::vector<Node>& Nodes() const { return nodes; }
    std::size_t PartCount() const { return partCount; }

private:
    std::string path;
    std::vector<Node> nodes;
    std::size_t partCount = 0;
};

}  // namespace engine
