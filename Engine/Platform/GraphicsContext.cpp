/*
 * Starts SDL's video system, then opens a window and an OpenGL ES 3.0 context on it, first with
 * multisampling and, if that fails, without. The constructor either leaves all three ready or
 * throws. An offscreen surface takes the same path, and differs only in the hints that are set
 * before the video system starts.
 */
#include "Engine/Platform/GraphicsContext.h"

#include "Engine/Core/MutedStderr.h"

#include <SDL2/SDL.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr int SAMPLES = 4;

/// 9:16, and as tall as leaves room for the title bar.
Vec2Int OpeningSize()
{
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // A desktop of 1280 by 720 allows a height of min(720, 2275), of which nine tenths are 648,
    // and so a width of 364. On a narrow desktop the width sets the limit instead.
    const int height = std::min(desktop.h, desktop.w * 16 / 9) * 9 / 10;
    return {height * 9 / 16, height};
}

/// SDL falls back on drivers that show nothing. They count only when the user has asked for them.
bool IsShowingNothing()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && !(wanted && *wanted);
}

} // namespace

GraphicsContext::VideoSystem::VideoSystem(bool isOffscreen)
{
    if (isOffscreen) {
        // Must come before SDL_InitSubSystem, which picks the driver. The override priority beats
        // an environment variable, and the hint also makes IsShowingNothing accept this driver as
        // one that was asked for.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

        // Nobody reads the events, so signals must go on ending the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("No display is available: ") + SDL_GetError());
    if (IsShowingNothing()) {
        // The destructor does not run for an object whose constructor throws, so the subsystem is
        // stopped here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("No display is available");
    }
}

GraphicsContext::VideoSystem::~VideoSystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GraphicsContext::GraphicsContext(const SurfaceOptions& options)
    : _video(options.IsOffscreen), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext)
{
    const MutedStderr muted;
    // A driver may refuse a multisampled window or context outright, so the second try asks for no
    // samples. It sets every attribute again, as they hold until changed.
    if (!Open(options, SAMPLES) && !Open(options, 0))
        throw std::runtime_error(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());

    int granted = 0;
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &granted);
    // The driver may grant fewer samples than were asked for: 2 count as no multisampling.
    _isMultisampled = granted >= SAMPLES;
}

Vec2Int GraphicsContext::FramebufferSize() const
{
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

bool GraphicsContext::Open(const SurfaceOptions& options, int samples)
{
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const Vec2Int size = options.Size ? *options.Size : OpeningSize();
    // On a second try this also destroys the window of the first, which has no context left to
    // lose.
    _window.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, options.WindowFlags | SDL_WINDOW_OPENGL));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    return _context != nullptr;
}

} // namespace Engine
