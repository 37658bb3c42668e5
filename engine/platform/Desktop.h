#pragma once

#include <memory>
#include <string>

#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/VideoBackend.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/GlRenderer.h"

namespace engine {

class World;

struct DesktopOptions {
    WindowOptions window;
    /// Sound on the audio device; without one the world keeps its headless recorder.
    bool audio = true;
    /// Whether the window's mouse, touch and space-bar presses reach the game. A scripted run (the
    /// autoplayer, a scenario, a shot) holds the finger itself: a stray event on the window, such as
    /// the pointer passing over it, must not let go of that hold.
    bool playerPresses = true;
};

/// The desktop backend of one world: its window and GL context, the renderer drawn in the frame's
/// render phase, input from SDL events, video clips decoded while it draws (where the
/// platform has a decoder) and, when there is a
/// device, sound through SDL2_mixer.
/// Attaches itself to the world on opening and detaches on destruction; it must not outlive the
/// world. A frame is: Pump(), world.Frame(seconds), Present().
class Desktop {
public:
    /// Null with `whyNot` set to one line when there is no display or no usable GL context.
    static std::unique_ptr<Desktop> Open(World& world, const DesktopOptions& options, std::string& whyNot);
    /// The same around a window opened beforehand (`options.window` is not read): a command that must
    /// not start anything without a window opens it first.
    static std::unique_ptr<Desktop> Open(World& world, std::unique_ptr<SdlWindow> window,
                                         const DesktopOptions& options, std::string& whyNot);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Takes the pending events into the world's input and screen size; false once closing was asked.
    /// Sound holds while the window is in the background.
    bool Pump();
    /// Minimised or hidden: the caller stops running frames, as a phone stops a game it cannot see.
    bool InBackground() const { return input.InBackground(); }
    /// Shows the frame just drawn.
    void Present();
    /// The frame just drawn (call between world.Frame and Present).
    FrameImage Capture() const;
    /// Whether the renderer draws in the world's frames (off: frames run without drawing; video still
    /// decodes, so that the next drawn frame shows the clip where it is).
    void SetDrawing(bool value);

    SdlWindow& Window() { return *window; }
    SdlInput& Events() { return input; }
    bool HasAudio() const { return audio != nullptr; }

private:
    Desktop(World& world, std::unique_ptr<SdlWindow> window);

    World& world;
    std::unique_ptr<SdlWindow> window;
    SdlInput input;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<SdlMixerBackend> audio;
    /// Null where the platform decodes no video.
    std::unique_ptr<VideoBackend> video;
    bool audioPaused = false;
};

}  // namespace engine
