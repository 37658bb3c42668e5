#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// How the desktop stand-in for the native channel SDK answers.
struct DesktopChannelOptions {
    enum class Reward {
        /// The placeholder video panel waits for the player: "1" watched to the end, "0" closed early.
        PlayerPicks,
        /// `rewardCode` comes back by itself after `answerDelay` (sim).
        FixedCode,
        /// A rewarded video is never answered.
        Never,
    };
    Reward reward = Reward::PlayerPicks;
    std::string rewardCode = "1";

    /// The answers of the direct calls.
    bool intersFlag = true;
    bool videoFlag = true;
    bool bigNativeFlag = true;
    bool supportExit = true;
    int channelValue = 0;

    /// Where the game archives (messages 25, 26, 31) are kept; empty: in memory for the run.
    std::filesystem::path archiveFile;
    /// A game data query (12) is answered with this address followed by the version asked for.
    std::string gameDataUrl = "https://gamedata.channel.invalid/stackrise/";
    /// A blocked-words check (30) reports a text containing one of these (ASCII letters in any case).
    std::vector<std::string> blockedWords = {"sb", "fuck", "傻逼"};

    /// Scaled seconds before a login or a fixed-code video answer goes back.
    double answerDelay = 0.5;

    /// Scaled seconds after which the interstitial and big native panels close by themselves (sim);
    /// 0: they wait for their Close button.
    double panelSeconds = 0;

    /// An exit request (message 8) opens the exit dialog, as the channel SDK asks the player first on a
    /// phone; a second request closes it again. False: the exit is confirmed at once (sim).
    bool askBeforeExit = true;
    /// Runs when an exit is confirmed; `play` ends its loop here. Empty: the request is only logged.
    std::function<void()> onExit;

    /// The options of `sim --reward-code CODE`: "none" never answers, "panel" shows the video panel
    /// and waits for a tap on one of its buttons (as `play` does), any other text is the code. The
    /// full-screen panels close by themselves and an exit needs no confirming.
    static DesktopChannelOptions ForSim(std::string_view rewardCode) {
        DesktopChannelOptions options;
        options.panelSeconds = 1.0;
        options.askBeforeExit = false;
        if (rewardCode == "none") {
            options.reward = Reward::Never;
        } else if (rewardCode == "panel") {
            options.reward = Reward::PlayerPicks;
        } else {
            options.reward = Reward::FixedCode;
            options.rewardCode = std::string(rewardCode);
        }
        return options;
    }
};

}  // namespace app
