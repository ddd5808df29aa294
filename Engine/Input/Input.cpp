/*
 * Turns input reported at arbitrary moments into one steady state per frame. The InputFeed methods
 * only queue; Step ages the last frame's state, then applies the queue in order, and the Input
 * functions read the result. A pointer takes at most one press or release a frame, and whatever it
 * reports after that stays queued for the next one.
 */
#include "Engine/Input/Input.h"

#include "Engine/Scene/World.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

const InputState& CurrentState()
{
    return World::Get<InputFeed>().State();
}

bool IsLifted(const Touch& touch)
{
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled;
}

} // namespace

std::span<const Touch> Input::Touches()
{
    return CurrentState().Touches;
}

ButtonState Input::Mouse()
{
    return CurrentState().Mouse;
}

Vec2 Input::MousePosition()
{
    return CurrentState().MousePosition;
}

ButtonState Input::Pointer()
{
    if (Touches().empty())
        return Mouse();
    const Touch& first = Touches().front();
    // A cancelled touch counts as a release too, so a caller that waits for WentUp still gets it.
    return {.WentDown = first.Phase == TouchPhase::Began, .IsHeld = !IsLifted(first), .WentUp = IsLifted(first)};
}

Vec2 Input::PointerPosition()
{
    return CurrentState().PointerPosition;
}

bool Input::KeyWentDown(Key key)
{
    return std::ranges::count(CurrentState().KeysDown, key) > 0;
}

const std::string& Input::TypedText()
{
    return CurrentState().TypedText;
}

void InputFeed::FingerDown(int finger, Vec2 position)
{
    _reports.push_back({.Change = {finger, position, TouchPhase::Began}});
}

void InputFeed::FingerMove(int finger, Vec2 position)
{
    _reports.push_back({.Change = {finger, position, TouchPhase::Moved}});
}

void InputFeed::FingerUp(int finger)
{
    // No position is given, as ApplyToFinger takes only the phase and leaves the touch where it
    // last was.
    _reports.push_back({.Change = {.Finger = finger, .Phase = TouchPhase::Ended}});
}

void InputFeed::FingerCancel(int finger)
{
    _reports.push_back({.Change = {.Finger = finger, .Phase = TouchPhase::Cancelled}});
}

void InputFeed::MouseMove(Vec2 position)
{
    _reports.push_back({.IsMouse = true, .Change = {.Position = position, .Phase = TouchPhase::Moved}});
}

void InputFeed::MouseDown()
{
    _reports.push_back({.IsMouse = true, .Change = {.Phase = TouchPhase::Began}});
}

void InputFeed::MouseUp()
{
    _reports.push_back({.IsMouse = true, .Change = {.Phase = TouchPhase::Ended}});
}

void InputFeed::KeyDown(Key key)
{
    if (key != Key::None)
        _reportedKeys.push_back(key);
}

void InputFeed::TypeText(std::string_view text)
{
    _reportedText += text;
}

void InputFeed::Step()
{
    _state.KeysDown = std::exchange(_reportedKeys, {});
    _state.TypedText = std::exchange(_reportedText, {});

    AgePointers();
    // The queue is emptied before the loop, so reports pushed back wait for the next Step, ahead
    // of newer ones. For a tap within one frame, this frame shows Began, the next Ended, and the
    // one after has no touch.
    for (const Report& report : std::exchange(_reports, {})) {
        if (!(report.IsMouse ? ApplyToMouse(report.Change) : ApplyToFinger(report.Change)))
            _reports.push_back(report);
    }
    // Touch wins over what ApplyToMouse stored; when the last touch is gone, its position stays.
    if (!_state.Touches.empty())
        _state.PointerPosition = _state.Touches.front().Position;
}

void InputFeed::AgePointers()
{
    std::erase_if(_state.Touches, IsLifted);
    for (Touch& touch : _state.Touches)
        touch.Phase = TouchPhase::Stationary;
    _state.Mouse = {.IsHeld = _state.Mouse.IsHeld};
}

bool InputFeed::ApplyToFinger(const Touch& change)
{
    const auto touch = std::ranges::find(_state.Touches, change.Finger, &Touch::Finger);
    if (touch == _state.Touches.end()) {
        // Only a press starts a touch; other reports of an unknown finger are dropped, as true
        // means done.
        if (change.Phase == TouchPhase::Began)
            _state.Touches.push_back(change);
        return true;
    }
    if (touch->Phase == TouchPhase::Began || IsLifted(*touch))
        return false;

    if (IsLifted(change))
        touch->Phase = change.Phase;
    else if (change.Position != touch->Position)
        *touch = {change.Finger, change.Position, TouchPhase::Moved};
    return true;
}

bool InputFeed::ApplyToMouse(const Touch& change)
{
    ButtonState& button = _state.Mouse;
    // Moves wait as well, so a click keeps the position at which it happened.
    if (button.WentDown || button.WentUp)
        return false;

    if (change.Phase == TouchPhase::Moved) {
        _state.MousePosition = change.Position;
    } else {
        const bool isDown = change.Phase == TouchPhase::Began;
        // A repeated press while held gives no second WentDown, and a release without a press no
        // WentUp.
        button = {.WentDown = isDown && !button.IsHeld, .IsHeld = isDown, .WentUp = !isDown && button.IsHeld};
    }
    _state.PointerPosition = _state.MousePosition;
    return true;
}

} // namespace Engine
