#pragma once

#include <cstdio>
#include <string>

namespace authoring {

/// A one-line progress bar on a terminal's standard error ("[#####     ] 12/36 Level_31"), redrawn
/// in place and erased when it goes. It draws nothing when standard error is not a terminal, so
/// that logs and pipes see only the command's own lines.
class ProgressBar {
public:
    explicit ProgressBar(int total);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    /// `done` of the total are finished; `label` names what runs now.
    void Show(int done, const std::string& label);

private:
    int total;
    bool terminal;
};

}  // namespace authoring
