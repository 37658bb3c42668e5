#include "app/UsageError.h"

#include <fmt/format.h>

#include <cctype>
#include <string>

namespace app {

namespace {

// "stackrise sim": the command whose flags were being read.
std::string CommandPath(const CLI::App& cli) {
    std::string path = cli.get_name();
    for (const CLI::App* command = &cli;;) {
        auto parsed = command->get_subcommands();
        if (parsed.empty()) return path;
        command = parsed.front();
        path += " " + command->get_name();
    }
}

std::string WhatIsWrong(const CLI::App& cli, const CLI::ParseError& error) {
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        auto extras = cli.remaining(true);
        if (!extras.empty())
            return (extras.front().starts_with('-') ? "unknown option " : "unexpected argument ") +
                   extras.front();
    }
    // The parser's sentences start with a capital ("A subcommand is required"); here they follow
    // "stackrise: ". A name in capitals keeps them.
    std::string text = error.what();
    if (text.size() > 1 && std::isupper(static_cast<unsigned char>(text[0])) &&
        !std::isupper(static_cast<unsigned char>(text[1])))
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

int EndParse(const CLI::App& cli, const CLI::ParseError& error) {
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return cli.exit(error);
    const std::string path = CommandPath(cli);
    fmt::print(stderr, "{}: {}; see {} --help\n", cli.get_name(), WhatIsWrong(cli, error), path);
    return usageErrorCode;
}

}  // namespace app
