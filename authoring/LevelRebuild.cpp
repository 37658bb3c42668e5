/*
 * Recomputes the derived parts of a stored level: the track's points and duration, and the steps
 * of its bonus stairs. RebuildLevelFile wraps Rebuild, which holds the file as a JSON tree, takes
 * the duration from a ScratchLevel and edits the tree in place through small search helpers.
 * Objects with the end tag are removed first, then ids are collected, then SpawnSteps adds copies
 * of the step file's first object under fresh ids. The finished tree is compared with the stored
 * one and, unless the mode is Check, replaces the file by way of a temporary one.
 */
#include "authoring/LevelRebuild.h"

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "authoring/ScratchLevel.h"
#include "engine/assets/AssetDatabase.h"
#include "game/run/EndStairCreator.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/Tag.h"

namespace authoring {

namespace {

using nlohmann::json;

/// Calls fn on every object node of an object tree, parents before children.
void VisitNodes(json& nodes, const std::function<void(json&)>& fn) {
    if (!nodes.is_array()) return;
    for (json& node : nodes) {
        fn(node);
        if (node.contains("children")) VisitNodes(node["children"], fn);
    }
}

/// The first component of `type` on an object node, or null.
json* FindComponent(json& node, std::string_view type) {
    if (!node.contains("components") || !node["components"].is_array()) return nullptr;
    for (json& c : node["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

json& Fields(json& component) {
    // Makes an empty object where the fields are missing or of another kind, so callers can assign
    // at once. That is itself an edit of the tree and counts as a difference when Rebuild compares
    // it with the stored document.
    if (!component.contains("fields") || !component["fields"].is_object())
        component["fields"] = json::object();
    return component["fields"];
}

/// Every "id" in a tree (objects and components).
void CollectIds(const json& value, std::vector<int>& ids) {
    if (value.is_object()) {
        if (auto it = value.find("id"); it != value.end() && it->is_number_integer())
            ids.push_back(it->get<int>());
        for (const auto& [key, child] : value.items()) CollectIds(child, ids);
    } else if (value.is_array()) {
        for (const json& child : value) CollectIds(child, ids);
    }
}

/// Rewrites the ids of a copied tree, and the references to them, through `renumber`.
void Renumber(json& value, const std::map<int, int>& renumber) {
    if (value.is_object()) {
        // A number without an entry stays, so a reference that points outside the copied tree
        // keeps its target. Each number is looked up once: with 5 to 8 and 8 to 11 in the map, a 5
        // becomes 8 and not 11.
        for (const char* key : {"id", "ref"})
            if (auto it = value.find(key); it != value.end() && it->is_number_integer())
                if (auto to = renumber.find(it->get<int>()); to != renumber.end()) *it = to->second;
        for (auto& [key, child] : value.items()) Renumber(child, renumber);
    } else if (value.is_array()) {
        for (json& child : value) Renumber(child, renumber);
    }
}

/// The node or component with `id` inside a tree, or null.
json* FindById(json& value, int id) {
    if (value.is_object()) {
        if (auto it = value.find("id"); it != value.end() && it->is_number_integer() && it->get<int>() == id)
            return &value;
        for (auto& [key, child] : value.items())
            if (json* found = FindById(child, id)) return found;
    } else if (value.is_array()) {
        for (json& child : value)
            if (json* found = FindById(child, id)) return found;
    }
    return nullptr;
}

/// Sets the text of the label a step's field points at (an object with a Text, or the Text itself).
void SetLabel(json& step, const json& fields, const char* field, const std::string& text) {
    auto it = fields.find(field);
    if (it == fields.end() || !it->is_object() || !it->contains("ref") || !(*it)["ref"].is_number_integer())
        return;
    json* target = FindById(step, (*it)["ref"].get<int>());
    if (!target) return;
    // A "type" key tells a component node from an object node. An object without a Text is passed
    // over without an error.
    json* label = target->contains("type") ? target : FindComponent(*target, "Text");
    if (label) Fields(*label)["text"] = text;
}

// Erasing takes an object with its whole subtree. It also returns the next element, so the
// iterator is not advanced after it, or the neighbour of a removed object would be skipped.
void RemoveTagged(json& nodes, std::string_view tag) {
    if (!nodes.is_array()) return;
    for (auto it = nodes.begin(); it != nodes.end();) {
        if (it->value("tag", "") == tag) {
            it = nodes.erase(it);
            continue;
        }
        if (it->contains("children")) RemoveTagged((*it)["children"], tag);
        ++it;
    }
}

std::optional<json> ReadJson(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot be read", file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return json::parse(text.str());
    } catch (const json::exception& e) {
        error = fmt::format("{}: {}", file.string(), e.what());
        return std::nullopt;
    }
}

/// The ways' points, in order, as references of the file.
json FlattenPoints(json& objects, const json& ways) {
    json points = json::array();
    if (!ways.is_array()) return points;
    for (const json& way : ways) {
        if (!way.is_object() || !way.contains("ref") || !way["ref"].is_number_integer()) continue;
        json* target = FindById(objects, way["ref"].get<int>());
        // A way's reference may name the component itself or the object that carries it. One that
        // leads nowhere adds no points and raises no error.
        json* component = target && !target->contains("type") ? FindComponent(*target, "Way") : target;
        if (!component || !component->contains("fields")) continue;
        const json& list = (*component)["fields"].value("listPoints", json::array());
        for (const json& point : list) points.push_back(point);
    }
    return points;
}

/// Lays out the staircase of one EndStairCreator node; the number of steps made.
int SpawnSteps(json& creatorNode, const json& creatorFields, const std::filesystem::path& assetsRoot,
               std::vector<int>& ids, std::string& error) {
    game::EndStairCreator defaults;
    int count = creatorFields.value("stairCount", defaults.stairCount);
    float horizontal = creatorFields.value("spacingHorizontal", defaults.spacingHorizontal);
    float vertical = creatorFields.value("spacingVertical", defaults.spacingVertical);
    float padding = creatorFields.value("bottomPadding", defaults.bottomPadding);
    // Without steps to make, the step file is not opened. Failures below return -1 with `error`
    // set, which Rebuild tells apart from 0.
    if (count <= 0) return 0;
    const json& source = creatorFields.value("endStairTemplate", json());
    std::string path = source.is_object() ? source.value("asset", "") : "";
    if (std::string why; engine::AssetDatabase::FileUnder(assetsRoot, path, ".json", why).empty()) {
        error = fmt::format("the step template path \"{}\" is refused: {}", path, why);
        return -1;
    }
    std::optional<json> stepFile = ReadJson(assetsRoot / (path + ".json"), error);
    if (!stepFile) return -1;
    if (!stepFile->contains("objects") || !(*stepFile)["objects"].is_array() ||
        (*stepFile)["objects"].empty()) {
        error = fmt::format("{}: no object to copy", path);
        return -1;
    }
    const json& stepRoot = (*stepFile)["objects"][0];
    std::vector<int> stepIds;
    CollectIds(stepRoot, stepIds);
    json& children = creatorNode["children"];
    if (!children.is_array()) children = json::array();
    // Numbering starts above the largest id in the level, for example at 41 after 40. `ids` grows
    // with each step, so a second staircase continues after the first.
    int nextId = ids.empty() ? 1 : *std::max_element(ids.begin(), ids.end()) + 1;
    for (int i = 0; i < count; ++i) {
        json step = stepRoot;
        std::map<int, int> renumber;
        for (int id : stepIds) renumber.emplace(id, nextId++);
        Renumber(step, renumber);
        for (const auto& [from, to] : renumber) ids.push_back(to);
        json& transform = step["transform"];
        if (!transform.is_object()) transform = json::object();
        // With a vertical spacing of 0.5, a horizontal one of 2 and a padding of 1, the third step
        // (i = 2) sits at 0, 2, 4.
        transform["position"] = {0, vertical * static_cast<float>(i) + padding,
                                 horizontal * static_cast<float>(i)};
        json* endStair = FindComponent(step, "EndStair");
        if (!endStair) {
            error = fmt::format("{}: the step carries no EndStair", path);
            return -1;
        }
        json& fields = Fields(*endStair);
        // Values start at 2: three steps get 2, 3 and 4, with the labels x2 to x4, and the last
        // one alone is marked isMax.
        fields["value"] = i + 2;
        fields["isMax"] = i == count - 1;
        std::string label = "x" + std::to_string(i + 2);
        SetLabel(step, fields, "textValue", label);
        SetLabel(step, fields, "textValue2", label);
        step["name"] = fmt::format("EndStair_{}", i + 2);
        children.push_back(std::move(step));
    }
    return count;
}

/// Runs the level's own authoring steps on the placed objects: the track's points and duration; and
/// inspects the ground along those points.
bool ComputeTrack(const std::filesystem::path& assetsRoot, const std::string& map, LevelRebuild& result) {
    std::unique_ptr<ScratchLevel> scratch = ScratchLevel::Load(assetsRoot, map, result.error);
    if (!scratch) return false;
    game::Level& level = scratch->Level();
    level.GetPoints();
    result.points = static_cast<int>(level.points.size());
    result.duration = level.duration;
    result.sideEntries = FindSideEntries(level);
    return true;
}

LevelRebuild Rebuild(const std::filesystem::path& assetsRoot, const std::string& map, RebuildMode mode) {
    LevelRebuild result;
    std::string path = game::LevelManager::LEVEL_PATH + map;
    if (std::string why; engine::AssetDatabase::FileUnder(assetsRoot, path, ".json", why).empty()) {
        result.error = fmt::format("map name \"{}\" is refused: {}", map, why);
        return result;
    }
    std::filesystem::path file = assetsRoot / (path + ".json");
    std::optional<json> document = ReadJson(file, result.error);
    if (!document) return result;
    // A copy of the tree as parsed. The edits below go into `document`, and the comparison at the
    // end needs the untouched state.
    const json stored = *document;
    if (!document->contains("objects") || !(*document)["objects"].is_array()) {
        result.error = fmt::format("{}: no \"objects\" array", file.string());
        return result;
    }
    json& objects = (*document)["objects"];
    // Measured on the placed objects of the file as it is: GetPoints rebuilds the list from the ways.
    if (!ComputeTrack(assetsRoot, map, result)) return result;

    json* levelComponent = nullptr;
    VisitNodes(objects, [&](json& node) {
        if (!levelComponent) levelComponent = FindComponent(node, "Level");
    });
    if (!levelComponent) {
        result.error = fmt::format("{}: no Level component", file.string());
        return result;
    }
    json& levelFields = Fields(*levelComponent);
    // The file stores the points as references copied from its ways; ComputeTrack supplied only
    // their number for the result.
    levelFields["points"] = FlattenPoints(objects, levelFields.value("ways", json::array()));

    // Comes before CollectIds so that the ids of removed objects are free again. Where those were
    // the highest, the new steps can get the same numbers on each run, which an unchanged level
    // needs to compare equal.
    RemoveTagged(objects, game::Tag::end);
    std::vector<int> ids;
    CollectIds(*document, ids);
    std::vector<json*> creators;
    VisitNodes(objects, [&](json& node) {
        if (FindComponent(node, "EndStairCreator")) creators.push_back(&node);
    });
    // The creators are gathered before any step is made, so the walk above does not go into the
    // new steps.
    for (json* node : creators) {
        json* creator = FindComponent(*node, "EndStairCreator");
        int made = SpawnSteps(*node, Fields(*creator), assetsRoot, ids, result.error);
        if (made < 0) return result;
        result.steps += made;
    }

    levelFields["duration"] = result.duration;
    // Compares content and not text, so a file that differs only in indentation counts as up to
    // date.
    result.upToDate = *document == stored;
    // Check ends here with its figures filled in and the file untouched. Any other mode goes on to
    // write, even when upToDate is true.
    if (mode == RebuildMode::Check) return result;

    std::filesystem::path temporary = file;
    temporary += ".rebuild";
    {
        // The new text goes into a file beside the level, which keeps the old level whole while
        // writing. The inner block closes the stream, and so flushes it, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document->dump(2) << '\n';
        if (!out) {
            result.error = fmt::format("{}: cannot be written", temporary.string());
            return result;
        }
    }
    std::error_code failed;
    std::filesystem::rename(temporary, file, failed);
    if (failed) {
        // The message is built before the cleanup, because remove reuses `failed` and overwrites
        // the reason.
        result.error = fmt::format("{}: cannot be replaced: {}", file.string(), failed.message());
        std::filesystem::remove(temporary, failed);
        return result;
    }
    result.written = true;
    return result;
}

}  // namespace

// Type errors that the JSON library throws anywhere in Rebuild end here in a fresh result, so
// figures gathered until then are lost. No JSON call follows the rename, so the level file has not
// been replaced in that case.
LevelRebuild RebuildLevelFile(const std::filesystem::path& assetsRoot, const std::string& map,
                              RebuildMode mode) {
    try {
        return Rebuild(assetsRoot, map, mode);
    } catch (const json::exception& e) {
        // A field of the wrong kind in the level or step file.
        LevelRebuild failed;
        failed.error = fmt::format("Levels/Level_{}: {}", map, e.what());
        return failed;
    }
}

}  // namespace authoring
