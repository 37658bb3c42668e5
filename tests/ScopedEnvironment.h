#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

/// Sets (or, for nullopt, unsets) one environment variable for the life of the value, then puts
/// back what was there.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const char* name, std::optional<std::string> value = std::nullopt)
        : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(previous); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    const char* name;
    std::optional<std::string> previous;
};

}  // namespace testing_support
