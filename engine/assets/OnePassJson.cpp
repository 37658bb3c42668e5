/*
 * Parses JSON by recursive descent over a pair of pointers: Value looks at one character and hands
 * over to the reader for that kind, and Object and Array call back into Value through Sequence.
 * The readers share the position, which only moves forward. Nothing is undone after a refusal, so
 * a false has to travel straight up to ReadJsonInOnePass, which drops the half-built document.
 */
#include "engine/assets/OnePassJson.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Limits the recursion as well as the number of scratch lists. The outermost container has depth
// 1, so 256 nested arrays are read and the 257th opening bracket is refused.
constexpr int kMaxDepth = 256;
// The space character in all eight bytes, so the comparison holds in either byte order.
constexpr std::uint64_t kEightSpaces = 0x2020202020202020;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Each reader returns false at the first thing it does not take; the text is then left alone.
class OnePassReader {
public:
    explicit OnePassReader(std::string_view text) : at(text.data()), end(text.data() + text.size()) {}

    bool Document(nlohmann::json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        // Anything but white space after the one value is refused, as in "1 2".
        return at == end;
    }

private:
    void SkipSpace() {
        // Eleven spaces take one step of eight and three single ones. The length test comes first
        // so that memcpy never reads past the end, and memcpy allows any alignment.
        for (;;) {
            // Indentation is most of an asset file: eight spaces at a time.
            std::uint64_t eight;
            while (end - at >= 8 && (std::memcpy(&eight, at, 8), eight == kEightSpaces)) at += 8;
            if (at == end || !(*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) return;
            ++at;
        }
    }

    bool Take(char c) {
        SkipSpace();
        if (at == end || *at != c) return false;
        ++at;
        return true;
    }

    bool Value(nlohmann::json& out, int depth) {
        if (at == end) return false;
        switch (*at) {
            case '{':
                return depth < kMaxDepth && Object(out, depth + 1);
            case '[':
                return depth < kMaxDepth && Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                return Literal("true", out, true);
            case 'f':
                return Literal("false", out, false);
            case 'n':
                return Literal("null", out, nullptr);
            default:
                // Any other character lands here too; Number refuses it unless it is a digit or a
                // minus sign with a digit after it.
                return Number(out);
        }
    }

    template <class V>
    bool Literal(std::string_view word, nlohmann::json& out, V value) {
        // Only the word itself is matched: in "truex" the x is left for the caller, which refuses
        // it.
        if (static_cast<std::size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word)
            return false;
        at += word.size();
        out = value;
        return true;
    }

    // The members of an object or the items of an array, from the opening character at `at` to
    // `close`, each read by `item`.
    template <class Item>
    bool Sequence(char close, Item item) {
        ++at;
        SkipSpace();
        // An empty container ends here. Past this point each comma must be followed by an item, so
        // "[1,]" fails when the item reader meets the bracket.
        if (at < end && *at == close) {
            ++at;
            return true;
        }
        for (;;) {
            SkipSpace();
            if (!item()) return false;
            SkipSpace();
            if (at == end) return false;
            char next = *at++;
            if (next == close) return true;
            if (next != ',') return false;
        }
    }

    bool Object(nlohmann::json& out, int depth) {
        out = nlohmann::json::object();
        auto& members = out.get_ref<nlohmann::json::object_t&>();
        return Sequence('}', [&] {
            std::string key;
            if (at == end || *at != '"' || !String(key) || !Take(':')) return false;
            SkipSpace();
            // The files keep their keys in order, so the hint makes each insertion constant time. A
            // repeated key takes the later value, as with the library.
            auto member = members.emplace_hint(members.end(), std::move(key), nullptr);
            return Value(member->second, depth);
        });
    }

    bool Array(nlohmann::json& out, int depth) {
        // The items gather in the depth's scratch list, then move into an array of their number.
        std::vector<nlohmann::json>& items = scratch[static_cast<std::size_t>(depth)];
        // A nested array works in the list of a greater depth, so it cannot disturb this one or
        // the reference that emplace_back gave out. Clearing keeps the capacity for the next array
        // at this depth.
        items.clear();
        if (!Sequence(']', [&] { return Value(items.emplace_back(), depth); })) return false;
        out = nlohmann::json::array_t(std::make_move_iterator(items.begin()),
                                      std::make_move_iterator(items.end()));
        return true;
    }

    bool String(std::string& out) {
        ++at;
        for (;;) {
            // Plain ASCII is copied a run at a time: for "ab\ncd" that is ab, then the escape,
            // then cd.
            const char* run = at;
            while (at < end && *at != '"' && *at != '\\' && static_cast<unsigned char>(*at) >= 0x20 &&
                   static_cast<unsigned char>(*at) < 0x80)
                ++at;
            out.append(run, at);
            if (at == end) return false;
            auto c = static_cast<unsigned char>(*at);
            if (c == '"') {
                ++at;
                return true;
            }
            // Raw control characters, a line break included, are not allowed inside a JSON string.
            if (c < 0x20) return false;
            if (!(c == '\\' ? Escape(out) : Utf8(out))) return false;
        }
    }

    bool Escape(std::string& out) {
        if (end - at < 2) return false;
        char e = at[1];
        at += 2;
        switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            default:
                return false;
        }
    }

    // One well-formed UTF-8 sequence of two to four bytes: no overlong forms, no surrogates, nothing
    // past U+10FFFF (what the library accepts).
    bool Utf8(std::string& out) {
        auto lead = static_cast<unsigned char>(*at);
        int length = 0;
        // Bounds for the second byte alone, which some lead bytes narrow. E0 80 80 would be an
        // overlong form and ED A0 80 a surrogate, so both are refused at that byte.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end - at < length) return false;
        for (int i = 1; i < length; ++i) {
            auto b = static_cast<unsigned char>(at[i]);
            if (b < low || b > high) return false;
            // The third and fourth bytes may be any continuation byte.
            low = 0x80;
            high = 0xBF;
        }
        out.append(at, at + length);
        at += length;
        return true;
    }

    void Digits() {
        while (at < end && IsDigit(*at)) ++at;
    }

    bool Number(nlohmann::json& out) {
        const char* start = at;
        bool negative = *at == '-';
        if (negative) ++at;
        if (at == end || !IsDigit(*at)) return false;
        // JSON allows no digit after a leading zero: of "012" this takes the 0, and the caller
        // then refuses the 1.
        if (*at == '0')
            ++at;
        else
            Digits();
        bool whole = true;
        if (at < end && *at == '.') {
            whole = false;
            ++at;
            if (at == end || !IsDigit(*at)) return false;
            Digits();
        }
        if (at < end && (*at == 'e' || *at == 'E')) {
            whole = false;
            ++at;
            if (at < end && (*at == '+' || *at == '-')) ++at;
            if (at == end || !IsDigit(*at)) return false;
            Digits();
        }
        // The library's number types: unsigned for a whole number without a sign, signed for a
        // negative one, double for the rest.
        if (whole && negative) return Convert<std::int64_t>(start, out);
        if (whole) return Convert<std::uint64_t>(start, out);
        return Convert<double>(start, out);
    }

    template <class T>
    bool Convert(const char* start, nlohmann::json& out) {
        T value{};
        auto [ptr, error] = std::from_chars(start, at, value);
        // from_chars reports a value that does not fit, such as 18446744073709551616 for the
        // unsigned type, and the whole text is then refused.
        if (error != std::errc() || ptr != at) return false;
        out = value;
        return true;
    }

    const char* at;
    const char* end;
    // Indexed by depth from 1 to kMaxDepth, hence the extra list. The outer vector never grows, so
    // references to its lists stay valid while deeper arrays are read.
    std::vector<std::vector<nlohmann::json>> scratch =
        std::vector<std::vector<nlohmann::json>>(kMaxDepth + 1);
};

}  // namespace

std::optional<nlohmann::json> ReadJsonInOnePass(std::string_view text) {
    nlohmann::json document;
    if (!OnePassReader(text).Document(document)) return std::nullopt;
    return document;
}

}  // namespace engine
