/*
 * Turns the JSON text of a scenario into a list of timed input steps, or into one message saying
 * what is wrong. ParseScenario deals with syntax and passes the document to ParseScenarioDocument,
 * which walks the "steps" array and has ReadWhen fill in the moment of a step, then ReadAction its
 * action. Faults travel through a string rather than exceptions, and the first bad step ends the
 * parse, so the caller gets the whole list or nothing. An accepted step also keeps its own JSON
 * for logging and replay.
 */
#include "app/Scenario.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

namespace app {

namespace {

using nlohmann::json;

// Sets the message and returns false, so that a check can fail in one statement. `what` must not
// be empty: ParseScenarioDocument takes an empty message to mean the step was read.
bool Refuse(std::string& problem, const char* what) {
    problem = what;
    return false;
}

// Reads the moment of a step; false with `problem` set when it has none or more than one.
bool ReadWhen(const json& step, ScenarioStep& out, std::string& problem) {
    // Presence counts, not value: {"t": null} passes here and fails the type check below. The
    // branches rely on this count, since `step` is const and operator[] on const json must not be
    // given a missing key.
    int moments = int(step.contains("t")) + int(step.contains("frame")) + int(step.contains("waitFor"));
    if (moments != 1) return Refuse(problem, "needs exactly one of \"t\", \"frame\" or \"waitFor\"");
    if (step.contains("t")) {
        if (!step["t"].is_number() || step["t"].get<double>() < 0)
            return Refuse(problem, "\"t\" must be a number of seconds, 0 or more");
        out.when = ScenarioStep::When::Time;
        out.t = step["t"].get<double>();
    } else if (step.contains("frame")) {
        // The parser stores whole numbers of 0 or more as unsigned, so 120 passes while -1 and
        // 120.0 are refused.
        if (!step["frame"].is_number_unsigned())
            return Refuse(problem, "\"frame\" must be a whole number, 0 or more");
        out.when = ScenarioStep::When::Frame;
        out.frame = step["frame"].get<std::uint64_t>();
    } else {
        if (!step["waitFor"].is_string() || step["waitFor"].get<std::string>().empty())
            return Refuse(problem, "\"waitFor\" must name an object path or an @handler");
        out.when = ScenarioStep::When::WaitFor;
        out.waitFor = step["waitFor"].get<std::string>();
    }
    if (step.contains("delay")) {
        // A delay runs from the moment the awaited object is ready, which the other two kinds of
        // step do not have.
        if (out.when != ScenarioStep::When::WaitFor)
            return Refuse(problem, "\"delay\" belongs to a \"waitFor\" step");
        if (!step["delay"].is_number() || step["delay"].get<double>() < 0)
            return Refuse(problem, "\"delay\" must be a number of seconds, 0 or more");
        out.delay = step["delay"].get<double>();
    }
    return true;
}

// Reads the single action of a step and its argument, under the same presence rule as ReadWhen.
// `out` may be partly filled on failure, so it must be dropped then, as ParseScenarioDocument
// does.
bool ReadAction(const json& step, ScenarioStep& out, std::string& problem) {
    using Action = ScenarioStep::Action;
    const char* names[] = {"press", "release", "tap", "click", "key", "native", "scene", "bot", "stop"};
    int actions = 0;
    for (const char* name : names) actions += int(step.contains(name));
    if (actions != 1)
        return Refuse(problem,
                      "needs exactly one of \"press\", \"release\", \"tap\", \"click\", \"key\", \"native\", "
                      "\"scene\", \"bot\", \"stop\"");
    // Press, release and stop carry no argument, so {"press": false} is refused rather than read
    // as "do nothing".
    auto isTrue = [&](const char* name) { return step[name].is_boolean() && step[name].get<bool>(); };
    // Stores a non-empty string as the step's text and leaves `out.text` untouched otherwise.
    auto text = [&](const char* name) {
        if (!step[name].is_string() || step[name].get<std::string>().empty()) return false;
        out.text = step[name].get<std::string>();
        return true;
    };
    if (step.contains("press")) {
        out.action = Action::Press;
        if (!isTrue("press")) return Refuse(problem, "\"press\" must be true");
    } else if (step.contains("release")) {
        out.action = Action::Release;
        if (!isTrue("release")) return Refuse(problem, "\"release\" must be true");
    } else if (step.contains("stop")) {
        out.action = Action::Stop;
        if (!isTrue("stop")) return Refuse(problem, "\"stop\" must be true");
    } else if (step.contains("tap")) {
        out.action = Action::Tap;
        if (!text("tap")) return Refuse(problem, "\"tap\" must name an object path or an @handler");
    } else if (step.contains("click")) {
        out.action = Action::Click;
        if (!text("click")) return Refuse(problem, "\"click\" must name an object path or an @handler");
    } else if (step.contains("native")) {
        out.action = Action::Native;
        // Unlike the other text actions, a native message may be empty, hence the plain type check
        // instead of `text`.
        if (!step["native"].is_string()) return Refuse(problem, "\"native\" must be the message text");
        out.text = step["native"].get<std::string>();
    } else if (step.contains("scene")) {
        out.action = Action::Scene;
        if (!text("scene")) return Refuse(problem, "\"scene\" must name a scene");
    } else if (step.contains("key")) {
        out.action = Action::Key;
        // A code past the int range would wrap round into some other key.
        const json& key = step["key"];
        // Signed and unsigned values are tested in their own 64-bit type before narrowing. For
        // example 4294967328 is 2^32 + 32 and would become key 32, while -5 takes the second
        // branch and is accepted.
        bool fits = key.is_number_unsigned()
                        ? std::in_range<int>(key.get<std::uint64_t>())
                        : key.is_number_integer() && std::in_range<int>(key.get<std::int64_t>());
        if (!fits) return Refuse(problem, "\"key\" must be a key code (a whole number in the int range)");
        out.key = key.get<int>();
    } else {
        out.action = Action::Bot;
        if (!step["bot"].is_boolean()) return Refuse(problem, "\"bot\" must be true or false");
        out.bot = step["bot"].get<bool>();
    }
    return true;
}

}  // namespace

std::optional<std::vector<ScenarioStep>> ParseScenario(const std::string& text, std::string& problem) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {
        // A syntax error, or a number beyond a double ("1e400").
        problem = error.what();
        return std::nullopt;
    }
    return ParseScenarioDocument(document, problem);
}

std::optional<std::vector<ScenarioStep>> ParseScenarioDocument(const json& document, std::string& problem) {
    // The order matters: `at` throws on a non-object or a missing key, so both are ruled out
    // first. An empty list is valid and gives an empty vector, not nullopt.
    if (!document.is_object() || !document.contains("steps") || !document.at("steps").is_array()) {
        problem = "expected an object with a \"steps\" list";
        return std::nullopt;
    }
    std::vector<ScenarioStep> steps;
    int number = 0;
    for (const json& step : document.at("steps")) {
        // Counts from 1, the numbering ScenarioRunner also uses in its failure lines.
        ++number;
        ScenarioStep out;
        std::string what;
        if (!step.is_object())
            what = "must be an object";
        else if (ReadWhen(step, out, what))
            ReadAction(step, out, what);
        // The message decides, not the return value of ReadAction, which is ignored above.
        if (!what.empty()) {
            problem = fmt::format("step {}: {}", number, what);
            return std::nullopt;
        }
        out.source = step;
        steps.push_back(std::move(out));
    }
    return steps;
}

}  // namespace app
