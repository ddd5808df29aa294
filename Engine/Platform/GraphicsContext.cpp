#include "Engine/Platform/GraphicsContext.h"

#include <SDL.h>

#include <stdexcept>

namespace Engine {

GraphicsContext::VideoSystem::VideoSystem(bool isOffscreen)
{
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

        // Nobody reads the events, so signals must go on ending the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("No display is available: ") + SDL_GetError());
}

GraphicsContext::VideoSystem::~VideoSystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GraphicsContext::GraphicsContext(const SurfaceOptions& options)
    : _video(options.IsOffscreen), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext)
{
    if (!Open(options, 4) && !Open(options, 0))
        throw std::runtime_error(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
}

Vec2Int GraphicsContext::FramebufferSize() const
{
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

bool GraphicsContext::Open(const SurfaceOptions& options, int samples)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    _window.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.Size.x, options.Size.y, options.WindowFlags | SDL_WINDOW_OPENGL));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    return _context != nullptr;
}

} // namespace Engine
