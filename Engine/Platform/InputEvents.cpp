/*
 * Translates SDL events into calls on the current world's InputFeed, with positions turned into
 * screen pixels by the Viewport. SDL can mirror touches as mouse events and the mouse as touches;
 * the mirrored ones are dropped, so that one press is not reported twice. Text arrives apart from
 * key presses, as events of its own.
 */
#include "Engine/Platform/InputEvents.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/World.h"

#include <SDL2/SDL_events.h>

namespace Engine {
namespace {

Key ToKey(SDL_Keycode code)
{
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_ESCAPE:
        return Key::Escape;
    default:
        // Needs the letters of Key to follow one another as SDL's do: SDLK_c is 2 past SDLK_a, and
        // gives the key 2 past Key::A.
        return code >= SDLK_a && code <= SDLK_z ? static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a)
                                                : Key::None;
    }
}

void ReportKey(const SDL_KeyboardEvent& event, InputFeed& feed)
{
    const Key key = ToKey(event.keysym.sym);
    // Repeats of a held key are dropped, except for Backspace, which goes on deleting while it is
    // held.
    if (!event.repeat || key == Key::Backspace)
        feed.KeyDown(key);
}

void ReportFinger(const SDL_TouchFingerEvent& event, const Viewport& viewport, InputFeed& feed)
{
    if (event.touchId == SDL_MOUSE_TOUCHID)
        return;

    const auto finger = static_cast<int>(event.fingerId);
    // SDL gives a finger's position as fractions of the window, which is what ToScreen takes.
    const Vec2 position = viewport.ToScreen({event.x, event.y});
    // Moves and releases are passed on from the side bars too, so that a finger that went down on
    // the screen can be dragged off it and still be lifted.
    if (event.type == SDL_FINGERMOTION)
        feed.FingerMove(finger, position);
    else if (event.type == SDL_FINGERUP)
        feed.FingerUp(finger);
    else if (viewport.IsOnScreen(position))
        feed.FingerDown(finger, position);
}

Vec2 MouseOnScreen(int x, int y, const Viewport& viewport)
{
    // Mouse positions are in window units: x = 90 in a window 360 wide becomes 0.25. The window's
    // size must not be 0.
    return viewport.ToScreen(Vec2(x, y) / Vec2(viewport.WindowSize));
}

void ReportButton(const SDL_MouseButtonEvent& event, const Viewport& viewport, InputFeed& feed)
{
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT)
        return;

    const Vec2 position = MouseOnScreen(event.x, event.y, viewport);
    // Comes before the press or release, which carries no position of its own.
    feed.MouseMove(position);
    if (event.type == SDL_MOUSEBUTTONUP)
        feed.MouseUp();
    else if (viewport.IsOnScreen(position))
        feed.MouseDown();
}

} // namespace

void ReportInput(const SDL_Event& event, const Viewport& viewport)
{
    auto& feed = World::Get<InputFeed>();
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        ReportFinger(event.tfinger, viewport, feed);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        ReportButton(event.button, viewport, feed);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            feed.MouseMove(MouseOnScreen(event.motion.x, event.motion.y, viewport));
        break;
    case SDL_KEYDOWN:
        ReportKey(event.key, feed);
        break;
    case SDL_TEXTINPUT:
        feed.TypeText(event.text.text);
        break;
    default:
        break;
    }
}

} // namespace Engine
