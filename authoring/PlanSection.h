#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace authoring {

/// One section of a level plan, as read and checked: its kind and the value of every field the kind
/// has (the plan's own, or the field's default).
struct PlanSection {
    /// 1-based place in the plan's list of sections.
    std::size_t number = 0;
    std::string kind;
    nlohmann::json fields = nlohmann::json::object();

    float Number(const char* field) const { return fields.at(field).get<float>(); }
    int Count(const char* field) const { return fields.at(field).get<int>(); }
    std::string Text(const char* field) const { return fields.at(field).get<std::string>(); }
    std::vector<float> Numbers(const char* field) const { return fields.at(field).get<std::vector<float>>(); }
};

}  // namespace authoring
