/*
 * Turns a level plan written as JSON into a LevelPlan, or into one line that says what is wrong.
 * Control goes from ReadLevelPlan through ReadPlan to ReadSection and to the readers of colours
 * and points; sections are held against the table that SectionKinds gives. The checking helpers
 * return an empty text for success and a reason otherwise, and their callers put the place in
 * front of it. The first reason ends the reading and the half-filled plan is dropped, so a result
 * carries either a plan or an error.
 */
#include "authoring/LevelPlan.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "authoring/SectionKinds.h"

namespace authoring {

namespace {

using nlohmann::json;
using Type = SectionField::Type;

std::string KindNames() {
    std::string names;
    for (const SectionKind& kind : SectionKinds())
        names += (names.empty() ? "" : ", ") + std::string(kind.name);
    return names;
}

// A kind without fields gives "none", so that the error about an unknown field still has something
// to list.
std::string FieldNames(const SectionKind& kind) {
    std::string names;
    for (const SectionField& field : kind.fields)
        names += (names.empty() ? "" : ", ") + std::string(field.name);
    return names.empty() ? "none" : names;
}

/// What is wrong with a number against a field's range, or empty.
std::string OutOfRange(const SectionField& field, const json& value) {
    if (!value.is_number()) return fmt::format("{} is not a number", value.dump());
    double v = value.get<double>();
    // A count may be written as 3 or 3.0, since both equal their whole part; 2.5 is cut to 2,
    // differs and is refused.
    if (field.type == Type::Count && v != static_cast<double>(static_cast<long long>(v)))
        return fmt::format("{} is not a whole number", value.dump());
    if (v < field.min || v > field.max)
        return fmt::format("{} is outside {} to {}", value.dump(), field.min, field.max);
    return "";
}

/// What is wrong with a field's value, or empty.
std::string CheckValue(const SectionField& field, const json& value) {
    switch (field.type) {
        case Type::Number:
        case Type::Count:
            return OutOfRange(field, value);
        case Type::Choice: {
            // The text must match a choice exactly, capitals included. Any other value, a number
            // too, falls through to the error that lists the choices in JSON quotes.
            if (value.is_string())
                for (const std::string& choice : field.choices)
                    if (value.get<std::string>() == choice) return "";
            std::string choices;
            for (const std::string& choice : field.choices)
                choices += (choices.empty() ? "" : ", ") + json(choice).dump();
            return fmt::format("{} is none of {}", value.dump(), choices);
        }
        case Type::Numbers: {
            if (!value.is_array() || value.empty()) return "must be a list of at least one number";
            // The field's limits hold for each element by itself. The whole-number test does not
            // apply, because the type here is Numbers and not Count.
            for (const json& element : value)
                if (std::string why = OutOfRange(field, element); !why.empty()) return why;
            return "";
        }
    }
    return "";
}

/// The checked section, or the error that names its field (without the file).
std::string ReadSection(const json& node, std::size_t number, PlanSection& section) {
    section.number = number;
    std::string where = fmt::format("section {}", number);
    if (!node.is_object()) return where + ": must be an object with a \"kind\"";
    auto kindValue = node.find("kind");
    if (kindValue == node.end()) return where + ": field \"kind\": missing";
    if (!kindValue->is_string())
        return fmt::format("{}: field \"kind\": {} is not a text", where, kindValue->dump());
    // Kept before the lookup, so that later messages name the kind as well as the number, even
    // when the kind is unknown.
    section.kind = kindValue->get<std::string>();
    where += " (" + section.kind + ")";
    const SectionKind* kind = FindSectionKind(section.kind);
    if (!kind)
        return fmt::format("{}: field \"kind\": unknown section kind \"{}\" (known: {})", where, section.kind,
                           KindNames());
    // Unknown names are looked for before missing ones, so a misspelled field is reported as the
    // designer wrote it and not as the absence of the right one.
    for (const auto& [name, value] : node.items()) {
        if (name == "kind") continue;
        bool known = false;
        for (const SectionField& field : kind->fields) known = known || name == field.name;
        if (!known)
            return fmt::format("{}: field \"{}\": not a field of {} (its fields: {})", where, name,
                               kind->name, FieldNames(*kind));
    }
    for (const SectionField& field : kind->fields) {
        auto value = node.find(field.name);
        if (value == node.end()) {
            // A null fallback marks a field the designer must give. Any other fallback is stored
            // without going through CheckValue, so the table has to hold defaults that fit.
            if (field.fallback.is_null()) return fmt::format("{}: field \"{}\": missing", where, field.name);
            section.fields[field.name] = field.fallback;
            continue;
        }
        if (std::string why = CheckValue(field, *value); !why.empty())
            return fmt::format("{}: field \"{}\": {}", where, field.name, why);
        section.fields[field.name] = *value;
    }
    // The kind's own check is optional and runs last, when section.fields holds an entry for every
    // field of the kind, so it need not look for gaps.
    if (kind->check)
        if (std::string why = kind->check(section); !why.empty()) return where + ": " + why;
    return "";
}

// Appends the points in list order, with no limit on their values. A bad point leaves the earlier
// ones in `points`, which does no harm because ReadLevelPlan then drops the plan.
std::string ReadPoints(const json& node, std::vector<glm::vec3>& points) {
    if (!node.is_array() || node.size() < 3) return "must be a list of at least 3 points";
    for (const json& point : node) {
        if (!point.is_array() || point.size() != 3 || !point[0].is_number() || !point[1].is_number() ||
            !point[2].is_number())
            return fmt::format("{} is not a point [right, up, ahead]", point.dump());
        points.emplace_back(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
    }
    return "";
}

std::string ReadColour(const json& node, glm::dvec4& colour) {
    if (!node.is_array() || node.size() < 3 || node.size() > 4)
        return fmt::format("{} is not a colour [red, green, blue] or [red, green, blue, alpha]", node.dump());
    for (std::size_t i = 0; i < node.size(); ++i) {
        if (!node[i].is_number() || node[i].get<double>() < 0 || node[i].get<double>() > 1)
            return fmt::format("{} is not a colour: each part lies from 0 to 1", node.dump());
        // With three parts the loop ends before index 3, so alpha keeps the value the caller's
        // ColourSet was made with.
        colour[static_cast<int>(i)] = node[i].get<double>();
    }
    return "";
}

std::string ReadColours(const json& node, std::vector<ColourSet>& sets) {
    if (!node.is_array() || node.empty()) return "must be a list of at least one colour set";
    for (std::size_t i = 0; i < node.size(); ++i) {
        const json& set = node[i];
        std::string where = fmt::format("set {}", i + 1);
        if (!set.is_object()) return where + ": must be an object with wall, land, highlight and rim";
        ColourSet colours;
        // One table serves both loops below: names outside it are refused, and each name in it
        // must be present and is read through its pointer into `colours`. The error texts spell
        // the names out again, so a new part has to be added there too.
        const std::pair<const char*, glm::dvec4*> parts[] = {{"wall", &colours.wall},
                                                             {"land", &colours.land},
                                                             {"highlight", &colours.highlight},
                                                             {"rim", &colours.rim}};
        for (const auto& [name, value] : set.items()) {
            bool known = false;
            for (const auto& part : parts) known = known || name == part.first;
            if (!known) return fmt::format("{}: \"{}\" is none of wall, land, highlight, rim", where, name);
        }
        for (const auto& [name, colour] : parts) {
            auto value = set.find(name);
            if (value == set.end()) return fmt::format("{}: \"{}\" is missing", where, name);
            if (std::string why = ReadColour(*value, *colour); !why.empty())
                return fmt::format("{}: \"{}\": {}", where, name, why);
        }
        sets.push_back(colours);
    }
    return "";
}

/// The checked plan, or the error (without the file).
std::string ReadPlan(const json& document, LevelPlan& plan) {
    if (!document.is_object()) return "must be an object with \"sections\"";
    for (const auto& [name, value] : document.items())
        if (name != "sections" && name != "colours" && name != "propSpacing" && name != "flyAround")
            return fmt::format(
                "field \"{}\": not a field of a plan (its fields: sections, colours, propSpacing, flyAround)",
                name);
    auto sections = document.find("sections");
    if (sections == document.end()) return "field \"sections\": missing";
    if (!sections->is_array() || sections->empty()) return "field \"sections\": must be a list of sections";
    for (std::size_t i = 0; i < sections->size(); ++i) {
        PlanSection section;
        if (std::string why = ReadSection((*sections)[i], i + 1, section); !why.empty()) return why;
        bool last = i + 1 == sections->size();
        // True for both mistakes: with three sections, a finish as section 2 gives true != false,
        // and another kind as section 3 gives false != true. `last` then picks the message.
        if ((section.kind == finishKind) != last)
            return fmt::format(
                "section {} ({}): field \"kind\": {}", section.number, section.kind,
                last ? "the last section must be a finish" : "only the last section is a finish");
        plan.sections.push_back(std::move(section));
    }
    // The spacing may be left out, which keeps the default of LevelPlan; colours and flyAround
    // below are required.
    if (auto spacing = document.find("propSpacing"); spacing != document.end()) {
        if (!spacing->is_number() || spacing->get<double>() < 5 || spacing->get<double>() > 100)
            return fmt::format("field \"propSpacing\": {} is outside 5 to 100", spacing->dump());
        plan.propSpacing = spacing->get<float>();
    }
    auto colours = document.find("colours");
    if (colours == document.end()) return "field \"colours\": missing";
    if (std::string why = ReadColours(*colours, plan.colours); !why.empty())
        return "field \"colours\": " + why;
    auto flyAround = document.find("flyAround");
    if (flyAround == document.end()) return "field \"flyAround\": missing";
    if (std::string why = ReadPoints(*flyAround, plan.flyAround); !why.empty())
        return "field \"flyAround\": " + why;
    return "";
}

}  // namespace

// Reads the whole file into memory before parsing it. `map` is copied into the plan and not
// compared with the file's name.
PlanRead ReadLevelPlan(const std::filesystem::path& file, const std::string& map) {
    PlanRead read;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        read.error = fmt::format("{}: cannot be read", file.string());
        return read;
    }
    std::stringstream text;
    text << in.rdbuf();
    json document;
    try {
        document = json::parse(text.str());
    } catch (const json::exception& e) {
        // A syntax error, or a number beyond a double ("1e400").
        read.error = fmt::format("{}: not valid JSON: {}", file.string(), e.what());
        return read;
    }
    LevelPlan plan;
    plan.map = map;
    if (std::string why = ReadPlan(document, plan); !why.empty()) {
        read.error = fmt::format("{}: {}", file.string(), why);
        return read;
    }
    read.plan = std::move(plan);
    return read;
}

}  // namespace authoring
