/*
 * Runs a command with stdout and stderr redirected through GoogleTest and splits printed text into
 * lines for checking.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

/// What a command returned and printed.
struct Printed {
    int result = -1;
    std::string out, err;
};

// GoogleTest allows one capture per stream at a time, so the command must not start its own.
inline Printed Capture(const std::function<int()>& command) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Printed printed;
    printed.result = command();
    std::fflush(stdout);
    std::fflush(stderr);
    printed.out = testing::internal::GetCapturedStdout();
    printed.err = testing::internal::GetCapturedStderr();
    return printed;
}

// A final newline adds no empty entry, but an empty line inside is kept: "a\n\nb\n" gives "a", ""
// and "b".
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testing_support
