#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/PlanSection.h"

namespace authoring {

class Course;

/// One field of a section kind: its type, its range (numbers, counts and the elements of a list) or
/// its choices, and its default (null: the plan must give it).
struct SectionField {
    enum class Type { Number, Count, Choice, Numbers };
    const char* name;
    Type type;
    double min = 0, max = 0;
    std::vector<std::string> choices = {};
    nlohmann::json fallback = nullptr;
    const char* meaning = "";
};

/// A kind of section a plan may use: its fields and how it is laid out along the track.
struct SectionKind {
    const char* name;
    const char* meaning;
    std::vector<SectionField> fields;
    void (*lay)(const PlanSection& section, Course& course);
    /// Checks that span several fields; the error names the field ("field \"x\": ..."), or is empty.
    std::string (*check)(const PlanSection& section) = nullptr;
};

/// The vocabulary of level plans, in the order the plan format's README lists it.
const std::vector<SectionKind>& SectionKinds();
const SectionKind* FindSectionKind(std::string_view name);

/// Every kind with its meaning and its fields (range or choices, default, meaning), one line each,
/// for a designer's help screen.
std::string DescribeSectionKinds();

/// The kind that ends every plan: the last stair row and the bonus staircase.
constexpr const char* finishKind = "finish";

}  // namespace authoring
