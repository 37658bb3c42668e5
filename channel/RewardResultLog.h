#pragma once

#include <string>

namespace channel {

/// The test screens' rewarded-video handler: logs whether the video was watched ("1") or not.
void LogRewardResult(const std::string& code);

}  // namespace channel
