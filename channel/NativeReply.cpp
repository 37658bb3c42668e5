/*
 * Decodes text from the native side into typed values and reports bad input through nullopt
 * instead of exceptions. ParseNativeReply checks the document, then the presence of both members,
 * then "type", then "msg", and the first check that fails sets the error text. ParseReplyBool
 * reads single flags carried inside a reply's "msg".
 */
#include "channel/NativeReply.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

namespace channel {

namespace {

std::string_view Trim(std::string_view text) {
    // std::isspace is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A string member as its value; a number or boolean as its printed form.
std::optional<std::string> MemberText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // The printed form lets 7 and "7" take the same path through ParseDecimal. Null, arrays and
    // objects fall through to nullopt.
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;
}

// A decimal 32-bit integer, blanks around and one sign allowed.
std::optional<int> ParseDecimal(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;  // "+-7" has two signs
    }
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "7.5" stops at the point and is refused, and 2147483648
    // fails as out of range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<NativeReply> ParseNativeReply(std::string_view data, std::string& error) {
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // catches.
    nlohmann::json document = nlohmann::json::parse(data, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto type = document.find("type");
    auto msg = document.find("msg");
    if (type == document.end() || msg == document.end()) {
        error = "\"type\" or \"msg\" is missing";
        return std::nullopt;
    }
    std::optional<std::string> typeText = MemberText(*type);
    std::optional<int> number = typeText ? ParseDecimal(*typeText) : std::nullopt;
    if (!number) {
        error = "\"type\" is not a decimal integer";
        return std::nullopt;
    }
    std::optional<std::string> msgText = MemberText(*msg);
    if (!msgText) {
        error = "\"msg\" is not a text, number or boolean";
        return std::nullopt;
    }
    return NativeReply{*number, std::move(*msgText)};
}

std::optional<bool> ParseReplyBool(std::string_view text) {
    text = Trim(text);
    auto equals = [text](std::string_view word) {
        // The four-iterator form also compares lengths, so "tru" does not match. Only the text is
        // lowered, so `word` must be given in lower case.
        return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

}  // namespace channel
