#include <algorithm>

#include "engine/assets/AssetReaders.h"
#include "engine/assets/OnePassJson.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<nlohmann::json> ParseJson(const std::string& text, const std::string& source) {
    if (auto document = ReadJsonInOnePass(text)) return document;
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts the characters read, the faulty one included.
        std::size_t end = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + end, '\n'));
        std::size_t lineStart = end == 0 ? std::string::npos : text.rfind('\n', end - 1);
        std::size_t first = lineStart == std::string::npos ? 0 : lineStart + 1;
        // Columns count characters, as editors do: UTF-8 continuation bytes start none.
        auto startsCharacter = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
        std::size_t column = 1 + static_cast<std::size_t>(std::count_if(text.begin() + first,
                                                                        text.begin() + end, startsCharacter));
        // The library's text starts with its own position; keep only the reason.
        std::string reason = e.what();
        if (auto colon = reason.find(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
        Log::Error("{}: malformed JSON at line {}, column {} (byte {}): {}", source, line, column, e.byte,
                   reason);
        return std::nullopt;
    } catch (const nlohmann::json::out_of_range& e) {
        // A number beyond a double ("1e400"); the library names the number, not its place.
        std::string reason = e.what();
        if (auto end = reason.find("] "); end != std::string::npos) reason = reason.substr(end + 2);
        Log::Error("{}: malformed JSON: {}", source, reason);
        return std::nullopt;
    }
}

}  // namespace engine
