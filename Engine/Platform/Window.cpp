/*
 * Wraps a resizable GraphicsContext with what the running game asks of its window: its sizes,
 * icon, orientation, text input and the swap that shows a frame. Requests that would change
 * nothing are not passed on to SDL for orientation and text input, so they can be repeated freely.
 */
#include "Engine/Platform/Window.h"

#include <SDL2/SDL.h>

#include <utility>

namespace Engine {

static constexpr Vec2Int SMALLEST_SIZE{180, 320};

Window::Window(const std::string& title)
    : _context({.Title = title, .WindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI})
{
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetWindowMinimumSize(_context.Window(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    // Applies to the current context, so it has to follow the making of _context. Swaps then wait
    // for the display's refresh, where the driver agrees.
    SDL_GL_SetSwapInterval(1);
}

Viewport Window::GetViewport() const
{
    // Both sizes are read anew at each call, so a resized window is followed at once.
    Viewport viewport{.FramebufferSize = _context.FramebufferSize()};
    SDL_GetWindowSize(_context.Window(), &viewport.WindowSize.x, &viewport.WindowSize.y);
    return viewport;
}

bool Window::IsMinimised() const
{
    // A hidden window counts as minimised too.
    return (SDL_GetWindowFlags(_context.Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::SetIcon(const Picture& icon)
{
    // The surface borrows these pixels without copying them, so they are declared first and
    // outlive it. SDL keeps its own copy of the icon.
    std::vector<std::uint8_t> pixels = icon.RowsFromTop();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Size.x, icon.Size.y, 32, icon.Size.x * Picture::CHANNELS,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(_context.Window(), surface.get());
}

void Window::SetOrientation(Orientation orientation)
{
    if (std::exchange(_orientation, orientation) != orientation)
        SDL_SetHint(SDL_HINT_ORIENTATIONS, orientation == Orientation::Portrait ? "Portrait" : "");
}

void Window::OfferKeyboard(bool offered)
{
    if (offered == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (offered)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Window::Present()
{
    SDL_GL_SwapWindow(_context.Window());
}

} // namespace Engine
