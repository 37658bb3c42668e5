#pragma once

#include <string>
#include <string_view>

#include "app/host/ChannelArchives.h"
#include "app/host/DesktopChannelOptions.h"
#include "app/host/PlaceholderAdPanels.h"
#include "engine/core/Ref.h"
#include "engine/platform/AndroidBridge.h"

namespace engine {
class World;
}

namespace app {

class EventLog;

/// The desktop stand-in for the host app's native channel SDK, behind the same bridge the device
/// uses: it offers the player class's "currentActivity", takes the numbered messages and the direct
/// calls, and answers with JSON replies to "MarReceive" through the world's message queue, so the
/// game walks the real message path.
///
/// What it does with each message: login (1) is answered with type 2 after a short delay; a
/// rewarded video (5) with type 7 and the code the player picks on the video panel, or a fixed code,
/// or never (see DesktopChannelOptions); banner (4, 14), interstitial (3) and big native (19, 16)
/// show and hide placeholder panels; exit (8) opens or closes the exit dialog, whose confirm calls
/// onExit (at once without asking, see DesktopChannelOptions); switch account (22) and logout (23) are
/// answered with types 10 and 9; game archives (25, 26, 31) are kept in the archive file
/// (ChannelArchives) and answered with type 12 {"gameArchive": ...}; a game data query (12) with
/// type 8 and its address; blocked words (30) with type 13 "true_<contains>"; analytics events (20,
/// 24) are logged, as they need no answer. Every message out and
/// in, and every direct call, goes to the event log: "channel_out" with the code and msg of a
/// message or the call and result of a direct call, "channel_in" with the data delivered.
///
/// DesktopChannel installs it for a run. Main thread only.
class DesktopChannelHost : public engine::AndroidBridge, public engine::Tracked {
public:
    DesktopChannelHost(engine::World& world, EventLog& events, DesktopChannelOptions options = {});
    ~DesktopChannelHost() override;

    engine::PlatformObjectRef GetStaticObject(std::string_view className, std::string_view field) override;
    void Call(engine::PlatformObject& target, std::string_view method, int code,
              std::string_view text) override;
    bool CallBool(engine::PlatformObject& target, std::string_view method) override;
    int CallInt(engine::PlatformObject& target, std::string_view method) override;

    PlaceholderAdPanels& Panels() { return panels; }
    DesktopChannelOptions& Options() { return options; }

private:
    void Handle(int code, std::string_view text);
    /// Queues the reply {"type": type, "msg": msg} for the receiver, now or after `delay` scaled seconds.
    void Reply(int type, const std::string& msg, double delay = 0);
    /// Shows the interstitial or big native panel; in sim it closes by itself after panelSeconds.
    void ShowFullScreen(PlaceholderAdPanels::Panel panel);
    /// The exit dialog opens, or closes when it is open; without asking, the exit is confirmed.
    void AskToExit();
    void Exit();
    void CheckActivity(engine::PlatformObject& target) const;
    /// `text` contains one of the options' blocked words.
    bool IsBlocked(std::string_view text) const;

    engine::World& world;
    EventLog& events;
    DesktopChannelOptions options;
    PlaceholderAdPanels panels;
    engine::PlatformObjectRef activity;
    ChannelArchives archives;
};

}  // namespace app
