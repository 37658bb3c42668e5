/*
 * Brings up SDL's video subsystem, a window and a GL context as one object and takes them down in
 * reverse order. Open is the way to get that object: it gives up early when the window would not
 * be seen, then tries the context kinds in turn with a new window for each, and keeps the first
 * whose GL functions load. The instance methods hand the stored window or GL table straight on, so
 * they rely on Open having succeeded.
 */
#include "engine/platform/SdlWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct ContextKind {
    bool es;
    int major, minor;
};

// The attributes are global to SDL and take effect when a window and its context are created, so
// this runs before each attempt. The reset drops whatever the previous kind asked for.
void SetAttributes(const ContextKind& kind) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        kind.es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

// A variable set to an empty text counts as named, since getenv gives null only for an unset one.
bool SdlWindow::DisplayNamed() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

void SdlWindow::PreferOffscreenWithoutDisplay() {
    // The last argument, 0, tells setenv not to overwrite, which is how a driver already chosen
    // stays in force.
    if (!DisplayNamed()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& whyNot) {
    // SDL would try its drivers one by one (some say so on stderr) and land on one nobody sees.
    if (options.needsDisplay && !DisplayNamed() && !std::getenv("SDL_VIDEODRIVER")) {
        whyNot = "no display to open a window on";
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = fmt::format("no display to open a window on ({})", SDL_GetError());
        return nullptr;
    }
    // From here on the destructor balances the SDL_InitSubSystem above, so a plain return of null
    // is enough cleanup.
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // A display variable may be set and SDL still end up on an unseen driver. With SDL_VIDEODRIVER
    // unset and the driver "offscreen", `asked` is null and Open gives up; with
    // SDL_VIDEODRIVER=offscreen the names match and it goes on.
    if (options.needsDisplay && (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        whyNot = "no display to open a window on";
        return nullptr;
    }
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    // ES first, as on the phone; desktop GL 3.3 core only when ES is missing. No multisampling: the
    // renderer smooths the 3D view's edges itself, in a quarter of the memory.
    const ContextKind kinds[] = {{true, 3, 0}, {false, 3, 3}};
    // Each failed kind overwrites this, so the final message tells why the last one failed.
    std::string lastError;
    for (const ContextKind& kind : kinds) {
        SetAttributes(kind);
        self->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
        if (!self->window) {
            lastError = SDL_GetError();
            continue;
        }
        self->context = SDL_GL_CreateContext(self->window);
        // A context counts only once its entry points load too. The break leaves both handles set
        // and the context current.
        if (self->context && self->gl.Load(SDL_GL_GetProcAddress, kind.es)) break;
        // Taken before the cleanup calls below, which could replace SDL's error text.
        lastError = self->context ? "missing GL entry points" : SDL_GetError();
        if (self->context) SDL_GL_DeleteContext(self->context);
        // Clearing both handles keeps the destructor from freeing them twice, and lets a null
        // window after the loop mean that no kind worked.
        self->context = nullptr;
        SDL_DestroyWindow(self->window);
        self->window = nullptr;
    }
    if (!self->window) {
        whyNot = fmt::format("no OpenGL ES 3.0 or GL 3.3 context ({})", lastError);
        return nullptr;  // the destructor leaves the video subsystem
    }
    // Adaptive vsync where it exists, plain vsync otherwise.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    // The swap interval belongs to the current context, so it is set only after the loop has
    // settled on one.
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    return self;
}

// The context goes before its window and the subsystem last. Both handles are null when Open
// failed.
SdlWindow::~SdlWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {w, h};
}

glm::ivec2 SdlWindow::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {w, h};
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window);
}

void SdlWindow::ToggleFullscreen() {
    if (SDL_SetWindowFullscreen(window, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Error("window: cannot switch full screen ({})", SDL_GetError());
}

bool SdlWindow::Fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so either kind of full
    // screen gives true.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window, title.c_str());
}

void SdlWindow::SetIcon(const Sprite& icon) {
    // The surface below reads four bytes per pixel, so a 64 by 64 icon must hold 16384 bytes. With
    // any other amount the window keeps the icon it has.
    if (icon.Pixels().size() != std::size_t(icon.width) * std::size_t(icon.height) * 4) return;
    // SDL copies the pixels, so the surface may borrow them for the call.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.Pixels().data()), icon.width,
                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
    // Reached only after the window has its own copy; the early returns leave the sprite's pixels
    // alone.
    icon.ReleasePixels();
}

std::string SdlWindow::Describe() const {
    auto text = [this](GLenum name) {
        const GLubyte* s = gl.GetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return fmt::format("{} on {} (video driver {})", text(GL_VERSION), text(GL_RENDERER),
                       SDL_GetCurrentVideoDriver());
}

}  // namespace engine
