/*
 * Writes the settings, starting store and input steps of a run as one JSON object and reads them
 * back. Both functions spell out the same keys, so a change to one needs the matching change in
 * the other.
 */
#include "app/RunRecord.h"

#include "app/StoredValues.h"

namespace app {

namespace {

// 2: the store the run started from replaces the --set values.
constexpr int recordVersion = 2;

}  // namespace

nlohmann::json MakeRunRecord(const SimOptions& options,
                             const std::vector<engine::KeyValueStore::Entry>& startingStore,
                             const std::vector<nlohmann::json>& appliedSteps) {
    return {{"version", recordVersion}, {"scene", options.scene},
            {"fps", options.fps},       {"seed", options.seed},
            {"date", options.date},     {"rewardCode", options.rewardCode},
            {"frames", options.frames}, {"maxSeconds", options.maxSeconds},
            {"levels", options.levels}, {"store", StoredValuesJson(startingStore)},
            {"steps", appliedSteps}};
}

// Works in order through version, settings, store and steps, and stops at the first problem. By
// then `options` may be partly overwritten, so a caller should drop it when the result is not
// empty.
std::string ReadRunRecord(const nlohmann::json& record, SimOptions& options,
                          std::vector<engine::KeyValueStore::Entry>& startingStore,
                          std::vector<ScenarioStep>& steps) {
    // A record without a version reads as 0 and is refused. The object test comes first because
    // value() throws on other JSON types.
    if (!record.is_object() || record.value("version", 0) != recordVersion)
        return "not a run record of this version";
    // at() throws for a missing key and get() for a wrong type; both exceptions derive from the
    // one caught below.
    try {
        options.scene = record.at("scene").get<std::string>();
        options.fps = record.at("fps").get<double>();
        options.seed = record.at("seed").get<std::uint64_t>();
        options.date = record.at("date").get<std::string>();
        options.rewardCode = record.at("rewardCode").get<std::string>();
        options.frames = record.at("frames").get<int>();
        options.maxSeconds = record.at("maxSeconds").get<double>();
        options.levels = record.at("levels").get<int>();
    } catch (const nlohmann::json::exception& error) {
        return std::string("a setting is missing or of the wrong type: ") + error.what();
    }
    // The record's store already holds any values the recorded run was given.
    options.setInts.clear();
    options.setFloats.clear();
    options.setStrings.clear();
    std::string problem;
    auto store = ReadStoredValues(record.value("store", nlohmann::json()), problem);
    if (!store) return problem;
    startingStore = std::move(*store);
    // Wrapped in an object so that the steps pass through the same parser as a scenario file. A
    // record without steps counts as having none.
    auto read = ParseScenarioDocument(
        nlohmann::json{{"steps", record.value("steps", nlohmann::json::array())}}, problem);
    if (!read) return problem;
    steps = std::move(*read);
    return {};
}

}  // namespace app
