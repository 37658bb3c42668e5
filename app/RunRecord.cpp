/*
 * Converts a run's settings and applied steps to JSON and back. The two functions mirror each
 * other: a key added to one has to be added to the other, since a missing setting fails the read.
 */
#include "app/RunRecord.h"

namespace app {

namespace {

// Any other number is refused on reading, so change it when the keys change meaning.
constexpr int recordVersion = 1;

}  // namespace

nlohmann::json MakeRunRecord(const SimOptions& options, const std::vector<nlohmann::json>& appliedSteps) {
    // Output files, the data folder and the autoplayer flag are left out, so a replay takes them
    // from its own command line.
    return {{"version", recordVersion},
            {"scene", options.scene},
            {"fps", options.fps},
            {"seed", options.seed},
            {"date", options.date},
            {"rewardCode", options.rewardCode},
            {"frames", options.frames},
            {"maxSeconds", options.maxSeconds},
            {"levels", options.levels},
            {"setInts", options.setInts},
            {"setFloats", options.setFloats},
            {"setStrings", options.setStrings},
            {"steps", appliedSteps}};
}

std::string ReadRunRecord(const nlohmann::json& record, SimOptions& options, std::vector<ScenarioStep>& steps) {
    // A missing version reads as 0 and is refused.
    if (!record.is_object() || record.value("version", 0) != recordVersion) return "not a run record of this version";
    try {
        // Settings are taken one by one, so a failure midway leaves `options` partly changed; the
        // caller should then drop it.
        options.scene = record.at("scene").get<std::string>();
        options.fps = record.at("fps").get<double>();
        options.seed = record.at("seed").get<std::uint64_t>();
        options.date = record.at("date").get<std::string>();
        options.rewardCode = record.at("rewardCode").get<std::string>();
        options.frames = record.at("frames").get<int>();
        options.maxSeconds = record.at("maxSeconds").get<double>();
        options.levels = record.at("levels").get<int>();
        options.setInts = record.at("setInts").get<std::vector<std::string>>();
        options.setFloats = record.at("setFloats").get<std::vector<std::string>>();
        options.setStrings = record.at("setStrings").get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& error) {
        return std::string("a setting is missing or of the wrong type: ") + error.what();
    }
    std::string problem;
    // Wrapping the steps as a scenario document puts them through the same checks as a scenario
    // file. A record without steps gives an empty list.
    auto read = ParseScenarioDocument(nlohmann::json{{"steps", record.value("steps", nlohmann::json::array())}}, problem);
    if (!read) return problem;
    steps = std::move(*read);
    return {};
}

}  // namespace app
