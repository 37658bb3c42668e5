/*
 * Holds the one-pass JSON reader to the results of the nlohmann parser. The reader may decline a
 * text by returning nothing, but what it accepts must match the library's document in value and in
 * number type. One test runs a table of small texts, each marked with whether the reader takes it,
 * and checks that ParseJson still reads those the library accepts. The other walks the game's
 * asset files, where declining is not allowed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AssetReaders.h"
#include "engine/assets/OnePassJson.h"
#include "engine/core/Log.h"

namespace {

// Equal values of equal types all the way down: the library's == takes 1, 1u and 1.0 as equal,
// while the field readers tell them apart.
void ExpectSameDocument(const nlohmann::json& got, const nlohmann::json& expected, const std::string& where) {
    // The type tells signed, unsigned and floating numbers apart, so 1 and 1.0 differ here. A
    // failed ASSERT leaves only the current call; the callers further up go on with their other
    // entries.
    ASSERT_EQ(got.type(), expected.type()) << where;
    ASSERT_EQ(got.size(), expected.size()) << where;
    if (got.is_object()) {
        // The sizes are already known to be equal, so finding every expected key also proves that
        // there are no extra ones.
        for (auto& [key, value] : expected.items()) {
            ASSERT_TRUE(got.contains(key)) << where << "." << key;
            ExpectSameDocument(got.at(key), value, where + "." + key);
        }
    } else if (got.is_array()) {
        for (std::size_t i = 0; i < got.size(); ++i)
            ExpectSameDocument(got[i], expected[i], where + "[" + std::to_string(i) + "]");
    } else {
        EXPECT_EQ(got.dump(), expected.dump()) << where;
        if (got.is_number_float()) {
            // As numbers, -0.0 and 0.0 compare equal, so the sign bit is checked by itself.
            EXPECT_EQ(std::signbit(got.get<double>()), std::signbit(expected.get<double>())) << where;
        }
    }
}

// The library's reading; nothing for a text it refuses (by an exception of any kind).
std::optional<nlohmann::json> LibraryRead(const std::string& text) {
    // The base exception class is caught because refusals differ in kind: a broken text raises a
    // parse error, while 1e400 is well formed but raises an out-of-range error.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

TEST(OnePassJson, ReadsWhatTheLibraryReadsAndLeavesTheRestToIt) {
    struct Case {
        std::string text;
        bool onePass;  // the one-pass reader takes it (the library reads or refuses the others)
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "Stairs", "id": 1, "active": false, "components": []}]})", true},
        {"  \n\t{ \"b\" : [ 1 , -2 , 3.5 , -0.0 , 0 , -0 , 1e3 , 2E-2 , 1.25e+2 ] }\r\n", true},
        {R"([true, false, null, {}, [], "", [[[]]]])", true},
        {R"({"z": 1, "a": 2, "m": {"y": null, "b": true}})", true},
        {R"({"k": 1, "k": "later"})", true},
        {"18446744073709551615", true},
        {"-9223372036854775808", true},
        {"0.1", true},
        {"0.30000000000000004", true},
        {"123456789012345678901234567890", false},
        {"-9223372036854775809", false},
        {"1e400", false},
        {R"("tab\t quote\" slash\/ back\\ \b\f\n\r")", true},
        {"\"\xe5\xbc\x80\xe5\xa7\x8b \xc3\xa9 \xf0\x9f\x99\x82\"", true},
        {R"("\u00e9 \ud83d\ude42")", false},
        {"\xef\xbb\xbf{\"a\": 1}", false},
        {std::string(300, '[') + std::string(300, ']'), false},
        {"", false},
        {"{", false},
        {"[1,]", false},
        {"[1 2]", false},
        {"{\"a\" 1}", false},
        {"{\"a\": 1,}", false},
        {"01", false},
        {"1.", false},
        {".5", false},
        {"-", false},
        {"1e", false},
        {"+1", false},
        {"tru", false},
        {"truex", false},
        {"nul", false},
        {"\"open", false},
        {"\"bad \\x escape\"", false},
        {"\"raw\ttab\"", false},
        {"\"\xc0\xaf overlong\"", false},
        {"\"\xed\xa0\x80 surrogate\"", false},
        {"\"\xf4\x90\x80\x80 beyond\"", false},
        {"\"\xe5\xbc cut\"", false},
        {"{} {}", false},
        {"[] x", false},
    };
    engine::Log::SetConsole(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<nlohmann::json> expected = LibraryRead(c.text);
        std::optional<nlohmann::json> onePass = engine::ReadJsonInOnePass(c.text);
        ASSERT_EQ(onePass.has_value(), c.onePass);
        if (onePass) ExpectSameDocument(*onePass, *expected, "document");
        // A text that the library refuses has no document to compare with, so its case ends here.
        if (!expected) continue;
        // What the one-pass reader leaves, the asset reader still reads.
        std::optional<nlohmann::json> read = engine::ParseJson(c.text, "Test.json");
        ASSERT_TRUE(read.has_value());
        ExpectSameDocument(*read, *expected, "document");
    }
}

TEST(OnePassJson, ReadsEveryAssetFileAsTheLibraryDoes) {
    // STACKRISE_ASSETS must be set to the assets folder before the test runs.
    const std::filesystem::path root = std::getenv("STACKRISE_ASSETS");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        // Binary mode hands the reader the exact bytes, with no change to line ends.
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first argument keep the line from being parsed as a
        // function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::optional<nlohmann::json> onePass = engine::ReadJsonInOnePass(text);
        ASSERT_TRUE(onePass.has_value());
        ExpectSameDocument(*onePass, nlohmann::json::parse(text), "document");
        ++files;
    }
    // Without this, a folder with no JSON files would pass with nothing compared.
    EXPECT_GT(files, 0);
}

}  // namespace
