/*
 * Binds the command line of a run to a SimOptions and refuses bad values while parsing. Small
 * validators check the text of one value each; limits on sign are left to the session that opens
 * the run. AddRunFlags builds on AddSessionFlags, so a flag added there appears in both sets.
 * ReadRunDate serves the flag's validator and the session alike, which keeps them in agreement on
 * what a date is.
 */
#include "app/RunFlags.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"

namespace app {

namespace {

// Past this a frame is shorter than any timer the game keeps.
constexpr double maxFps = 1000;

// "nan is not a finite number"; an empty value says so.
std::string Refused(const std::string& value, const std::string& what) {
    return value.empty() ? "the value is empty" : value + " is not " + what;
}

// A seed is written as the digits of a whole number from 0; the parser would wrap "-1" round.
CLI::Validator WholeNumber() {
    // CLI11 takes an empty string from a validator as acceptance and any other text as the error
    // to print. Only the form is checked here: "-1", "+5" and "1.5" are refused, while the size of
    // the number is left to the conversion that follows.
    return CLI::Validator(
        [](std::string& value) {
            // all_of is true for an empty range, so emptiness needs its own test. The unsigned
            // char parameter matters because isdigit is undefined for negative char values.
            bool digits = !value.empty() && std::all_of(value.begin(), value.end(),
                                                        [](unsigned char c) { return std::isdigit(c) != 0; });
            return digits ? std::string() : Refused(value, "a whole number from 0");
        },
        "");
}

// A length of time or a rate: NaN and infinities would never end a run, and a rate past `highest`
// would take forever to reach any bound. The bounds' signs are checked with the rest of the run.
CLI::Validator FiniteNumber(double highest) {
    return CLI::Validator(
        [highest](std::string& value) {
            char* end = nullptr;
            const double number = std::strtod(value.c_str(), &end);
            // strtod stops at the first character it cannot use, so "12abc" leaves `end` on 'a'
            // and is refused. An empty value would leave `end` on the terminator and pass that
            // test, hence the separate one. strtod also accepts "nan" and "inf", and turns "1e999"
            // into infinity; isfinite catches all three.
            if (value.empty() || *end != '\0' || !std::isfinite(number))
                return Refused(value, "a finite number");
            // The limit itself is allowed: with a `highest` of 1000, "1000" passes and "1000.5" is
            // refused. Zero and negative numbers pass here.
            return number > highest ? fmt::format("{} is above {}", value, highest) : std::string();
        },
        "");
}

CLI::Validator CalendarDay() {
    return CLI::Validator(
        [](std::string& value) {
            return ReadRunDate(value) ? std::string()
                                      : Refused(value, "a calendar day as YYYY-MM-DD from 1970 to 9999");
        },
        "");
}

}  // namespace

std::optional<engine::LocalDate> ReadRunDate(const std::string& text) {
    auto date = engine::LocalDate::Parse(text);
    // A well-formed day such as 1969-12-31 parses but is still refused.
    if (!date || date->year < 1970) return std::nullopt;
    return date;
}

CLI::Validator NonEmptyName() {
    return CLI::Validator([](std::string& value) { return value.empty() ? "the name is empty" : ""; }, "");
}

// The options hold references into `run`, so it must outlive the parsing of `command`. A flag that
// is not given leaves its field as it was.
void AddSessionFlags(CLI::App& command, SimOptions& run) {
    command.add_option("--scene", run.scene, "Scene to start in, by name (default: the start-up scene)")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    command.add_option("--seed", run.seed, "Seed of every random draw")
        ->check(WholeNumber())
        ->capture_default_str();
    command
        .add_option("--date", run.date,
                    "The device's local date, YYYY-MM-DD from 1970 to 9999 (default: today)")
        ->check(CalendarDay());
    command
        .add_option("--data-dir", run.dataDir, "Folder of the saved values (default: the user's data folder)")
        ->check(NonEmptyName());
    command.add_option("--set-int", run.setInts, "Store KEY=VALUE as a whole number before the first frame");
    command.add_option("--set-float", run.setFloats, "Store KEY=VALUE as a decimal before the first frame");
    command.add_option("--set-string", run.setStrings, "Store KEY=VALUE as text before the first frame");
    // Kept so that --input can name it as excluded; CLI11 applies an exclusion in both directions.
    auto* bot =
        command.add_flag("--bot", run.bot, "The built-in autoplayer plays and taps through every screen");
    command.add_option("--input", run.inputFile, "Play the timed input steps of this scenario file")
        ->check(NonEmptyName())
        ->excludes(bot);
    command
        .add_option("--update-message", run.updateMessageFile,
                    "Hand this JSON document to the update check once the game scene has started")
        ->check(NonEmptyName());
    command.add_option("--events", run.eventsFile, "Write every event as a JSON line to this file")
        ->check(NonEmptyName());
}

void AddRunFlags(CLI::App& command, SimOptions& run) {
    AddSessionFlags(command, run);
    command.add_option("--frames", run.frames, "Stop after this many frames (0: no bound)")
        ->check(WholeNumber());
    // With the largest double as the limit, no finite value is too high; the validator serves here
    // to refuse text, NaN and infinities.
    command
        .add_option("--max-seconds", run.maxSeconds, "Stop after this many unscaled seconds (0: no bound)")
        ->check(FiniteNumber(std::numeric_limits<double>::max()));
    command
        .add_option("--levels", run.levels,
                    "Stop once this many levels have ended (0: no bound); alone, fail after an hour of "
                    "simulated time")
        ->check(WholeNumber());
    command.add_option("--fps", run.fps, "Frames per second of the fixed frame time, at most 1000")
        ->check(FiniteNumber(maxFps))
        ->capture_default_str();
    command
        .add_option("--reward-code", run.rewardCode,
                    "What the channel answers to a rewarded video: a code (1 watched, 0 closed early), none, "
                    "or panel (the video panel waits for a tap)")
        ->check(CLI::IsMember({"1", "0", "none", "panel"}))
        ->capture_default_str();
    command
        .add_option("--record", run.recordFile,
                    "Save the run's settings, starting store and inputs to this file")
        ->check(NonEmptyName());
    // The exclusion looks --input up by name, and CLI11 throws if that option does not exist yet,
    // so AddSessionFlags has to run first.
    command
        .add_option("--replay", run.replayFile,
                    "Repeat a run saved with --record from its store (in a temporary folder, or an empty "
                    "--data-dir)")
        ->check(NonEmptyName())
        ->excludes("--input");
    command.add_option("--state", run.stateFile, "Write the final state as JSON to this file")
        ->check(NonEmptyName());
    command.add_flag("--quiet", run.quiet, "Print errors only");
}

void ApplyQuiet(const SimOptions& run) {
    engine::Log::SetConsoleLevel(run.quiet ? engine::LogLevel::Error : engine::LogLevel::Info);
}

}  // namespace app
