#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ScopedEnvironment.h"
#include "engine/store/TempFolder.h"

namespace app_test {

/// One run of the stackrise binary in a fresh folder: its exit code and everything it printed.
struct Run {
    int exitCode = -1;
    std::string output;
};

using testing_support::ScopedEnvironment;

inline std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// One run of `program` with `args` in `folder`; `launcher`, when given, goes in front of it
/// ("timeout 4").
inline Run RunProgram(const store_test::TempFolder& folder, const std::string& program,
                      const std::vector<std::string>& args, const std::string& launcher = "") {
    std::string command = (launcher.empty() ? "" : launcher + " ") + Quote(program);
    for (const auto& arg : args) command += " " + Quote(arg);
    auto output = folder / "output.txt";
    int status = std::system((command + " >" + Quote(output.string()) + " 2>&1").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(output)};
}

inline Run Stackrise(const store_test::TempFolder& folder, const std::vector<std::string>& args,
                     const std::string& launcher = "") {
    return RunProgram(folder, STACKRISE_BINARY, args, launcher);
}

inline std::vector<nlohmann::json> ReadEvents(const std::filesystem::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

/// The object at `path` in a `--state` document, or null.
inline const nlohmann::json* FindObject(const nlohmann::json& state, const std::string& path) {
    for (const nlohmann::json& object : state["objects"])
        if (object["path"] == path) return &object;
    return nullptr;
}

}  // namespace app_test
