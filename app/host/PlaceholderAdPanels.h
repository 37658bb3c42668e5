#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace app {

/// The desktop host's stand-ins for the channel's ads and its exit dialog, on a canvas above the
/// game's UI: a banner strip, an interstitial and a big native panel with a "Close" button each, a
/// video panel with "Watched" and "Closed early" buttons, and the exit dialog with "Confirm" and
/// "Cancel". The canvas object, "DesktopChannel", survives scene loads; panels are reached by path
/// ("DesktopChannel/Video/Watched", "DesktopChannel/Exit/Confirm"). Made on first use. Main thread
/// only.
class PlaceholderAdPanels {
public:
    enum class Panel { Banner, Interstitial, BigNative, Video, Exit };
    /// `onVideoResult` receives "1" (watched) or "0" (closed early) when the player picks;
    /// `onExitConfirmed` runs when the player confirms the exit dialog.
    PlaceholderAdPanels(engine::World& world, std::function<void(const std::string& code)> onVideoResult,
                        std::function<void()> onExitConfirmed);
    ~PlaceholderAdPanels();
    PlaceholderAdPanels(const PlaceholderAdPanels&) = delete;
    PlaceholderAdPanels& operator=(const PlaceholderAdPanels&) = delete;

    void Show(Panel panel);
    void Hide(Panel panel);
    bool IsShown(Panel panel) const;

private:
    /// The panel's object, making the canvas and every panel first if needed.
    engine::Object& Get(Panel panel);
    void Build();

    engine::World& world;
    std::function<void(const std::string&)> onVideoResult;
    std::function<void()> onExitConfirmed;
    engine::Ref<engine::Object> root;
    std::array<engine::Ref<engine::Object>, 5> panels;
};

}  // namespace app
