#pragma once

#include <jni.h>

#include <chrono>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/FfmpegVideoBackend.h"
#include "engine/core/World.h"
#include "engine/platform/PortraitView.h"
#include "engine/platform/TouchPoints.h"
#include "engine/platform/jni/JniBridge.h"
#include "engine/render/GlApi.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"

namespace channel {
class PerchInterface;
}

namespace engine {
class GlRenderer;
class SdlMixerBackend;
}  // namespace engine

namespace app {

/// Where the Android app keeps what the game reads: the assets unpacked from the APK and the folder
/// of the saved values (the app's internal storage).
struct AndroidFolders {
    std::filesystem::path assets;
    std::filesystem::path data;
};

/// The game as the Android app runs it in its GL view: the saved values, the world with every
/// component type, the JNI bridge to the host activity (the channel's SDK), the renderer on the
/// view's GL context, video clips and sound, touches and the back key, and real time that stands
/// still while the app is paused.
///
/// Main thread only: the view's GL thread, which makes, drives and destroys the session (the activity
/// hands its pause, resume, touches and back key over to that thread).
class AndroidSession {
public:
    /// Opens the store, makes the world over the host activity held by the player class, and asks for
    /// the start-up scene. Null, with `problem` set to one line, when the data folder cannot be made,
    /// the player class is missing or the assets have no start-up scene.
    static std::unique_ptr<AndroidSession> Open(JavaVM& vm, const AndroidFolders& folders,
                                                std::string& problem);
    ~AndroidSession();
    AndroidSession(const AndroidSession&) = delete;
    AndroidSession& operator=(const AndroidSession&) = delete;

    /// The view has a new GL context (on start, and after the old one went with the surface): the
    /// renderer is made on it. `lookup` finds GL entry points. False, after error lines, when the
    /// renderer cannot be made; frames then run without drawing.
    bool SurfaceCreated(void* (*lookup)(const char*));
    /// The surface's size in pixels: the game's view is its portrait column.
    void SurfaceChanged(glm::ivec2 size);
    /// One finger's change at a point of the surface (pixels, origin top left).
    void Touch(engine::TouchPoints::Phase phase, int pointerId, glm::vec2 surfacePoint);
    /// The back key, which the game reads as Escape.
    void Back();
    /// The app goes to the background: frames stop, every finger is let go, sound holds.
    void Pause();
    /// The app is in front again; the time spent away does not count as frame time.
    void Resume();
    bool Paused() const { return paused; }
    /// One frame of the time since the last one (nothing while paused), drawn when there is a
    /// renderer.
    void DrawFrame();

    engine::World& World() { return world; }

private:
    AndroidSession(JavaVM& vm, const AndroidFolders& folders, const std::filesystem::path& dataDir);

    /// The seconds since the last frame: a nominal frame after a start or a resume.
    double FrameSeconds();

    engine::KeyValueStore store;
    engine::Prefs::Scope storeScope;
    engine::FfmpegVideoBackend video;
    engine::World world;
    engine::JniBridge bridge;
    engine::AndroidBridge::Scope bridgeInstalled;
    std::unique_ptr<channel::PerchInterface> previousChannel;
    engine::GlApi gl;
    std::unique_ptr<engine::GlRenderer> renderer;
    std::unique_ptr<engine::SdlMixerBackend> audio;
    engine::TouchPoints touches;
    glm::ivec2 surface{0};
    engine::ViewRect view;
    bool paused = false;
    std::optional<std::chrono::steady_clock::time_point> lastFrame;
};

}  // namespace app
