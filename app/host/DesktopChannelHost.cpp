/*
 * Answers the channel calls the game makes through the Android bridge. The caller first fetches
 * the activity object, which the later calls check. A numbered message then enters at Call, is
 * logged, and goes to Handle, which picks by code whether to reply, move a panel, use the archives
 * or ask to exit. Replies, also those chosen on the video panel, pass through Reply, which wraps
 * them in JSON and queues them at once or after a delay. CallBool and CallInt return an option
 * directly and send no reply.
 */
#include "app/host/DesktopChannelHost.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/EventLog.h"
#include "channel/FromAndroid.h"
#include "channel/SendAndroid.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace app {

namespace {

using channel::FromAndroid;
using channel::SendAndroid;
using Panel = PlaceholderAdPanels::Panel;

constexpr const char* receiver = "MarReceive";
// The spelling is part of the address replies are queued under; correcting it here alone would
// name a different method.
constexpr const char* receiverMethod = "recieveMessageFromAndroid";

// Reply puts this JSON text into another object as a string, so the receiver has to parse twice:
// archive "hi" becomes {"gameArchive":"hi"}, which then travels with its quotes escaped inside
// "msg".
std::string ArchiveAnswer(const std::string& archive) {
    return nlohmann::json{{"gameArchive", archive}}.dump(-1, ' ', false,
                                                         nlohmann::json::error_handler_t::replace);
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because tolower is undefined for negative values, which UTF-8
    // bytes above 127 would be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

// The archive path is read from the member, since o has been moved from by then; this relies on
// options being declared before archives. The panel callbacks hold this, so the host must stay at
// one address.
DesktopChannelHost::DesktopChannelHost(engine::World& w, EventLog& log, DesktopChannelOptions o)
    : world(w),
      events(log),
      options(std::move(o)),
      panels(
          w, [this](const std::string& code) { Reply(FromAndroid::onResult, code); }, [this] { Exit(); }),
      activity(std::make_shared<engine::PlatformObject>()),
      archives(options.archiveFile) {}

DesktopChannelHost::~DesktopChannelHost() {
    // Clears the bridge only while this host is the current one, so another that has taken its
    // place stays installed.
    if (engine::AndroidBridge::Current() == this) engine::AndroidBridge::Use(nullptr);
}

engine::PlatformObjectRef DesktopChannelHost::GetStaticObject(std::string_view className,
                                                              std::string_view field) {
    if (className != playerClass || field != "currentActivity")
        throw engine::BridgeError("no static field " + std::string(className) + "." + std::string(field));
    return activity;
}

void DesktopChannelHost::CheckActivity(engine::PlatformObject& target) const {
    // Compares identity, not content: an activity handed out by another host is refused too.
    if (&target != activity.get()) throw engine::BridgeError("not an object of this bridge");
}

void DesktopChannelHost::Call(engine::PlatformObject& target, std::string_view method, int code,
                              std::string_view text) {
    CheckActivity(target);
    if (method != "ReciveMessageFromOrvel") throw engine::BridgeError("no method " + std::string(method));
    // Logged before handling, so that channel_out stands ahead of the channel_in which an
    // undelayed reply adds during Handle.
    events.Add("channel_out", {{"code", code}, {"msg", text}});
    Handle(code, text);
}

bool DesktopChannelHost::CallBool(engine::PlatformObject& target, std::string_view method) {
    CheckActivity(target);
    // Built anew on each call, so a change made through Options() shows in the next answer.
    const std::map<std::string_view, bool> flags = {{"getIntersFlag", options.intersFlag},
                                                    {"getVideoFlag", options.videoFlag},
                                                    {"getBigNativeFlag", options.bigNativeFlag},
                                                    {"isSupportExit", options.supportExit}};
    auto found = flags.find(method);
    if (found == flags.end()) throw engine::BridgeError("no method " + std::string(method));
    events.Add("channel_out", {{"call", method}, {"result", found->second}});
    return found->second;
}

int DesktopChannelHost::CallInt(engine::PlatformObject& target, std::string_view method) {
    CheckActivity(target);
    if (method != "requestChannelValue") throw engine::BridgeError("no method " + std::string(method));
    events.Add("channel_out", {{"call", method}, {"result", options.channelValue}});
    return options.channelValue;
}

void DesktopChannelHost::Handle(int code, std::string_view text) {
    switch (code) {
        case SendAndroid::Login:
            Reply(FromAndroid::LoginSuccess, "", options.answerDelay);
            break;
        case SendAndroid::ShowRewardedVideo:
            switch (options.reward) {
                case DesktopChannelOptions::Reward::PlayerPicks:
                    // No reply is sent from here: the panel's buttons come back through the
                    // callback set in the constructor, with "1" or "0" as the code.
                    panels.Show(Panel::Video);
                    break;
                case DesktopChannelOptions::Reward::FixedCode:
                    Reply(FromAndroid::onResult, options.rewardCode, options.answerDelay);
                    break;
                case DesktopChannelOptions::Reward::Never:
                    break;
            }
            break;
        case SendAndroid::ShowInterVideo:
            ShowFullScreen(Panel::Interstitial);
            break;
        case SendAndroid::BannerAD:
            panels.Show(Panel::Banner);
            break;
        case SendAndroid::HideBanner:
            panels.Hide(Panel::Banner);
            break;
        case SendAndroid::showBigNative:
            ShowFullScreen(Panel::BigNative);
            break;
        case SendAndroid::hideBigNative:
            panels.Hide(Panel::BigNative);
            break;
        case SendAndroid::Exit:
            AskToExit();
            break;
        case SendAndroid::switchAccount:
            Reply(FromAndroid::onSwitchAccount, "");
            break;
        case SendAndroid::onLogout:
            Reply(FromAndroid::LogOut, "");
            break;
        case SendAndroid::setGameArchive: {
            // "<version>_<archive>"; the version is the part before the first "_".
            auto split = text.find('_');
            // Later underscores stay in the archive: "3_a_b" stores "a_b" under version "3".
            // Without any "_" the whole text is taken as the version, as substr(0, npos) runs to
            // the end, and an empty archive is stored.
            std::string archive = split == std::string_view::npos ? "" : std::string(text.substr(split + 1));
            archives.Set(std::string(text.substr(0, split)), archive);
            Reply(FromAndroid::GameArchive, ArchiveAnswer(archive));
            break;
        }
        case SendAndroid::getGameArchive:
            // An unknown version yields "", so its answer reads the same as the one sent after a
            // clear.
            Reply(FromAndroid::GameArchive, ArchiveAnswer(archives.Get(text)));
            break;
        case SendAndroid::ClearGameArchive:
            archives.Clear(text);
            Reply(FromAndroid::GameArchive, ArchiveAnswer(""));
            break;
        case SendAndroid::queryGameData:
            Reply(FromAndroid::onResourceResult, options.gameDataUrl + std::string(text));
            break;
        case SendAndroid::getBlockedWords:
            // The verdict is the second half; the first is "true" either way.
            Reply(FromAndroid::OnSelectResult, IsBlocked(text) ? "true_true" : "true_false");
            break;
        case SendAndroid::UmCustomEvent:
        case SendAndroid::UmRegisterEvent:
            // The channel's analytics answer nothing; its console shows what it recorded.
            engine::Log::Info("渠道打点/Channel event recorded: {}", text);
            break;
        default:
            break;  // splash, forum, more games: nothing to show on the desktop
    }
}

bool DesktopChannelHost::IsBlocked(std::string_view text) const {
    std::string lower = AsciiLower(text);
    return std::any_of(options.blockedWords.begin(), options.blockedWords.end(),
                       [&](const std::string& word) {
                           // An empty word is skipped because find would report it in every text.
                           // Matching is by substring, not whole word: "sb" also blocks
                           // "Asbestos".
                           return !word.empty() && lower.find(AsciiLower(word)) != std::string::npos;
                       });
}

void DesktopChannelHost::ShowFullScreen(Panel panel) {
    panels.Show(panel);
    if (options.panelSeconds <= 0) return;
    // The scheduler is given a point in time, not a span: shown at 12 with panelSeconds 1, the
    // panel is hidden at 13. Closing it by hand earlier does not cancel this call.
    world.Scheduler().Invoke(*this, "ClosePanel", world.GetTime().time + options.panelSeconds,
                             [this, panel] { panels.Hide(panel); });
}

void DesktopChannelHost::AskToExit() {
    if (!options.askBeforeExit)
        Exit();
    else if (panels.IsShown(Panel::Exit))
        panels.Hide(Panel::Exit);
    else
        panels.Show(Panel::Exit);
}

void DesktopChannelHost::Exit() {
    // Reached from the dialog's confirm button and, when no asking is wanted, straight from
    // AskToExit. An empty onExit is skipped, as calling an empty std::function throws.
    if (options.onExit) options.onExit();
}

void DesktopChannelHost::Reply(int type, const std::string& msg, double delay) {
    // Invalid UTF-8 in msg is replaced instead of making dump throw, so the reply still goes out.
    std::string text = nlohmann::json{{"type", type}, {"msg", msg}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Holds its own copy of text, because a delayed send runs after this method has returned. The
    // event is logged inside it, so channel_in appears when the message is queued, not when the
    // reply is planned.
    auto send = [this, text] {
        events.Add("channel_in", {{"data", text}});
        world.Messages().Enqueue(receiver, receiverMethod, text);
    };
    if (delay <= 0)
        send();
    else
        world.Scheduler().Invoke(*this, "Reply", world.GetTime().time + delay, send);
}

}  // namespace app
