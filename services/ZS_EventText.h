#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace services {

/// A text argument of an analytics call: a literal, a string, a view, or a missing (null) text,
/// which is written as nothing. Kept apart from int so that the overload follows the argument types.
class ZS_EventText {
public:
    ZS_EventText(std::nullptr_t) {}
    ZS_EventText(const char* text) : value(text ? std::string_view(text) : std::string_view()) {}
    ZS_EventText(std::string_view text) : value(text) {}
    ZS_EventText(const std::string& text) : value(text) {}

    std::string_view View() const { return value; }

private:
    std::string_view value;
};

}  // namespace services
