#pragma once

#include <string>

namespace channel {

/// The test screens' rewarded-video handler: logs whether the video was watched ("1") or not.
void LogRewardResult(const std::string& code);

/// The line for a rewarded-video result that nothing waits for (no request made, or its asker is
/// gone): the result is ignored and pays nothing.
void LogUnaskedRewardResult(const std::string& code);

}  // namespace channel
