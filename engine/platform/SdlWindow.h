#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/GlApi.h"

struct SDL_Window;

namespace engine {

class Sprite;

/// How the game's window opens.
struct WindowOptions {
    std::string title = "Stackrise";
    /// Portrait phone proportions by default.
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    /// Refuses SDL's offscreen and dummy drivers unless SDL_VIDEODRIVER asks for them: a player needs
    /// to see the window. Without DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER it does not try at all.
    bool needsDisplay = false;
};

/// An SDL2 window with an OpenGL ES 3.0 context (a desktop GL 3.3 core context only when ES is not
/// available), current on the calling thread. Owns SDL's video subsystem while it lives.
class SdlWindow {
public:
    /// The window, or null with `whyNot` set to one line (no display, no GL context).
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& whyNot);
    /// DISPLAY or WAYLAND_DISPLAY is set.
    static bool DisplayNamed();
    /// Without a display (no DISPLAY or WAYLAND_DISPLAY), windows go to SDL's offscreen driver, where
    /// Mesa still gives a GLES context; an SDL_VIDEODRIVER already set wins. Call before Open.
    static void PreferOffscreenWithoutDisplay();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    const GlApi& Gl() const { return gl; }
    /// The drawable size in pixels (what the screen of the world is).
    glm::ivec2 DrawableSize() const;
    /// The window's size in screen coordinates (what mouse events use).
    glm::ivec2 WindowSize() const;
    void Swap();
    /// Between a window and the whole screen (the view keeps its portrait column in either).
    void ToggleFullscreen();
    bool Fullscreen() const;
    /// The icon the desktop shows for the window.
    void SetIcon(const Sprite& icon);
    void SetTitle(const std::string& title);
    /// "OpenGL ES 3.2 Mesa ..." and the video driver.
    std::string Describe() const;
    SDL_Window* Handle() const { return window; }

private:
    SdlWindow() = default;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    GlApi gl;
};

}  // namespace engine
