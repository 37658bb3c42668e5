/*
 * Ties a window, renderer, input, video and optional sound to one world, and unties them again.
 * Both ways of opening end in the overload that takes a window, which builds the parts, lends the
 * world raw pointers to them and pumps once. From then on Pump refreshes the view the renderer
 * draws into before a frame, and Present swaps the finished frame onto the window.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// `input` is built from the member, since the parameter of the same name has already been moved
// from. This relies on `window` being declared before `input`.
Desktop::Desktop(World& world, std::unique_ptr<SdlWindow> window)
    : world(world), window(std::move(window)), input(*this->window), video(OpenPlatformVideoBackend()) {}

std::unique_ptr<Desktop> Desktop::Open(World& world, const DesktopOptions& options, std::string& whyNot) {
    auto window = SdlWindow::Open(options.window, whyNot);
    if (!window) return nullptr;
    return Open(world, std::move(window), options, whyNot);
}

std::unique_ptr<Desktop> Desktop::Open(World& world, std::unique_ptr<SdlWindow> window,
                                       const DesktopOptions& options, std::string& whyNot) {
    if (auto icon = world.Assets().Load<const Sprite>("Sprites/app_icon")) window->SetIcon(*icon);
    std::unique_ptr<Desktop> self(new Desktop(world, std::move(window)));
    self->input.SetPlayerPresses(options.playerPresses);
    self->renderer = GlRenderer::Create(self->window->Gl(), world.Assets().Root());
    if (!self->renderer) {
        whyNot = "the renderer's shaders do not build on this GL context";
        return nullptr;
    }
    world.SetRenderer(self->renderer.get());
    world.SetVideo(self->video.get());
    // Missing sound does not fail the opening: the reason goes to the log and `whyNot` stays
    // untouched.
    if (options.audio) {
        std::string noAudio;
        self->audio = SdlMixerBackend::Open(noAudio);
        if (self->audio)
            world.Audio().SetBackend(self->audio.get());
        else
            Log::Info("desktop: playing without sound: {}", noAudio);
    }
    // Gives the world its screen size and the renderer its view before the first frame. The result
    // can be dropped because a quit seen here stays set in the input and the next Pump returns it.
    self->Pump();
    return self;
}

Desktop::~Desktop() {
    // Runs before the members are destroyed, so the world lets go of its raw pointers while their
    // targets still exist.
    world.SetRenderer(nullptr);
    world.SetVideo(nullptr);
    if (audio) world.Audio().SetBackend(nullptr);
}

bool Desktop::Pump() {
    bool open = input.Pump(world);
    renderer->SetView(window->DrawableSize(), input.View().origin);
    // The backend is told only when the background state changes, not on each pump.
    if (audio && audioPaused != input.InBackground()) {
        audioPaused = input.InBackground();
        audio->SetPaused(audioPaused);
    }
    return open;
}

void Desktop::Present() {
    window->Swap();
}

FrameImage Desktop::Capture() const {
    glm::ivec2 size = window->DrawableSize();
    return FrameImage::Read(window->Gl(), size.x, size.y);
}

void Desktop::SetDrawing(bool value) {
    world.SetRenderer(value ? renderer.get() : nullptr);
}

}  // namespace engine
