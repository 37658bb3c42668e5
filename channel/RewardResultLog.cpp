/*
 * Sorts rewarded-video results into log lines: the code "1" counts as watched, and other text,
 * even an empty one, as failed.
 */
#include "channel/RewardResultLog.h"

#include "engine/core/Log.h"

namespace channel {

void LogRewardResult(const std::string& code) {
    engine::Log::Info(code == "1" ? "激励视频播放成功" : "激励视频播放失败");
}

void LogUnaskedRewardResult(const std::string& code) {
    engine::Log::Error(
        "recieveMessageFromAndroid: rewarded-video result \"{}\" ignored: no rewarded video was asked for",
        code);
}

}  // namespace channel
