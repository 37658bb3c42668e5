/*
 * Owns the game for one run in the view. Open builds the session and loads the first scene; after
 * that the view's events change the renderer, layout, touches and pause state that the following
 * frames work with. The world is handed plain pointers to the renderer, video and sound that the
 * session owns, so these are withdrawn before their owners go.
 */
#include "app/android/AndroidSession.h"

#ifdef __ANDROID__
#include <SDL.h>
#endif

#include "app/RegisterTypes.h"
#include "channel/PerchInterface.h"
#include "channel/SDKInterfaceAndroid.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DataDirectory.h"

namespace app {

namespace {
// The first frame after a start or a resume: one display refresh of a usual phone.
constexpr double nominalFrameSeconds = 1.0 / 60.0;
}  // namespace

std::unique_ptr<AndroidSession> AndroidSession::Open(JavaVM& vm, const AndroidFolders& folders,
                                                     std::string& problem) {
    auto dataDir = engine::PrepareDataDirectory(folders.data);
    if (!dataDir) {
        problem = "no data folder to keep the store in at " + folders.data.string();
        return nullptr;
    }
    std::unique_ptr<AndroidSession> session;
    try {
        // A BridgeError thrown while the members are built becomes the one-line problem; the
        // members finished by then are destroyed again.
        session.reset(new AndroidSession(vm, folders, *dataDir));
    } catch (const engine::BridgeError& e) {
        problem = std::string("no player class to reach the host activity through: ") + e.what();
        return nullptr;
    }
    if (!session->world.Scenes().LoadScene(0)) {
        problem = "no start-up scene in " + folders.assets.string();
        return nullptr;
    }
    return session;
}

// Members are built in the order the class declares them: the store before its scope, and the
// world before the bridge that takes its messages. Reordering the fields in the header would break
// this.
AndroidSession::AndroidSession(JavaVM& vm, const AndroidFolders& folders,
                               const std::filesystem::path& dataDir)
    : store(dataDir / engine::KeyValueStore::DefaultFileName),
      storeScope(store),
      world(engine::WorldConfig{folders.assets}),
      bridge(vm, world.Messages()),
      bridgeInstalled(bridge),
      previousChannel(channel::PerchInterface::Use(std::make_unique<channel::SDKInterfaceAndroid>())) {
    // Done here so that the component types are known before Open asks for the first scene.
    RegisterTypes(world.Assets().Reflection());
    world.SetVideo(&video);
#ifdef __ANDROID__
    // SDL starts without its own activity and Java classes here: only its native audio drivers work.
    SDL_SetMainReady();
    // The hint has to be set before the audio device is opened below, since SDL reads it when it
    // picks a driver.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "aaudio,openslES");
#endif
    std::string noAudio;
    // Sound is optional: on failure `audio` stays null, and later uses test it.
    audio = engine::SdlMixerBackend::Open(noAudio);
    if (audio)
        world.Audio().SetBackend(audio.get());
    else
        engine::Log::Info("android: playing without sound: {}", noAudio);
}

// `renderer` and `audio` are declared after `world` and so are destroyed before it; the world must
// let go of them first.
AndroidSession::~AndroidSession() {
    world.SetRenderer(nullptr);
    world.SetVideo(nullptr);
    if (audio) world.Audio().SetBackend(nullptr);
    channel::PerchInterface::Use(std::move(previousChannel));
}

bool AndroidSession::SurfaceCreated(void* (*lookup)(const char*)) {
    // The old context went with its surface, and every GL object with it.
    world.SetRenderer(nullptr);
    // If a step below fails, both the session and the world are left without a renderer.
    renderer.reset();
    if (!gl.Load(lookup, true)) return false;
    renderer = engine::GlRenderer::Create(gl, world.Assets().Root());
    if (!renderer) return false;
    // Uses the last size known, which is zero until SurfaceChanged first brings one; that call
    // then sets the view again.
    renderer->SetView(surface, view.origin);
    world.SetRenderer(renderer.get());
    return true;
}

void AndroidSession::SurfaceChanged(glm::ivec2 size) {
    surface = size;
    view = engine::PortraitView(size);
    // The game sees the size of its portrait view, not of the whole surface.
    world.Screen().width = view.size.x;
    world.Screen().height = view.size.y;
    if (renderer) renderer->SetView(surface, view.origin);
}

void AndroidSession::Touch(engine::TouchPoints::Phase phase, int pointerId, glm::vec2 surfacePoint) {
    touches.Touch(phase, pointerId, engine::PointInView(view, surface, surfacePoint), world.Input());
    world.Input().SetPointer(touches.AnyDown(), touches.Position());
}

void AndroidSession::Back() {
    world.Input().PressKey(engine::KeyCode::Escape);
}

void AndroidSession::Pause() {
    if (paused) return;
    paused = true;
    // A release that comes while the app is away never reaches the game.
    touches.Clear();
    // The pointer goes up where it last was, so no press is left held during the pause.
    world.Input().SetPointer(false, touches.Position());
    if (audio) audio->SetPaused(true);
}

void AndroidSession::Resume() {
    if (!paused) return;
    paused = false;
    // Without this the first frame would count the whole absence: after ten minutes away it gets
    // 1/60 second instead of 600.
    lastFrame.reset();
    if (audio) audio->SetPaused(false);
}

double AndroidSession::FrameSeconds() {
    auto now = std::chrono::steady_clock::now();
    double seconds =
        lastFrame ? std::chrono::duration<double>(now - *lastFrame).count() : nominalFrameSeconds;
    lastFrame = now;
    return seconds;
}

void AndroidSession::DrawFrame() {
    // FrameSeconds moves `lastFrame` on, so it is called once for each frame that runs.
    if (!paused) world.Frame(FrameSeconds());
}

}  // namespace app
