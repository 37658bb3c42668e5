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

/// The desktop host's stand-ins for the channel's ads, on a canvas above the game's UI: a banner
/// strip, an interstitial and a big native panel with a "Close" button each, and a video panel with
/// "Watched" and "Closed early" buttons. The canvas object, "DesktopChannel", survives scene loads;
/// panels are reached by path ("DesktopChannel/Video/Watched"). Made on first use. Main thread only.
class PlaceholderAdPanels {
public:
    enum class Panel { Banner, Interstitial, BigNative, Video };
    /// `onVideoResult` receives "1" (watched) or "0" (closed early) when the player picks.
    PlaceholderAdPanels(engine::World& world, std::function<void(const std::string& code)> onVideoResult);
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
    engine::Ref<engine::Object> root;
    std::array<engine::Ref<engine::Object>, 4> panels;
};

}  // namespace app
