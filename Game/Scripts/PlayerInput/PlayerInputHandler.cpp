/*
 * Turns touch or mouse state into start, drag and end events, once per Update. ReadGesture reduces
 * both devices to one form, and _wasStarted links the events, so drags and ends are raised only
 * after an accepted start.
 */
#include "Game/Scripts/PlayerInput/PlayerInputHandler.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Pointer.h"

#include <algorithm>

namespace Game::Scripts::PlayerInput {

using namespace Engine;

/// UI on this layer lets the field be played through it.
static constexpr int NON_BLOCKING_UI_LAYER = 11;

// One hit on any other layer is enough to block, even if non-blocking UI is hit as well.
static bool IsOverBlockingUI(Vec2 position)
{
    return std::ranges::any_of(Pointers::HitsAt(position),
                               [](const SceneObject* hit) { return hit->Layer() != NON_BLOCKING_UI_LAYER; });
}

void PlayerInputHandler::Update()
{
    const Gesture gesture = ReadGesture();
    const bool isIdle = !gesture.Starts && !gesture.Drags && !gesture.Ends;
    if (isIdle || IsOverBlockingUI(gesture.Position))
        return;

    const Vec3 position(gesture.Position, 0);
    if (gesture.Starts && _inputEnabled) {
        _wasStarted = true;
        _lastPosition = position;
        InputStarted.Raise(position);
    }
    // These are separate tests, not alternatives: a mouse that goes down and counts as held in one
    // frame raises both a start and a drag.
    if (gesture.Drags && _wasStarted) {
        _lastPosition = position;
        InputDrag.Raise(position);
    }
    if (gesture.Ends && _wasStarted) {
        _wasStarted = false;
        InputEnded.Raise(_lastPosition);
    }
}

PlayerInputHandler::Gesture PlayerInputHandler::ReadGesture()
{
    // While any touch exists the mouse is not read.
    if (const auto touches = Input::Touches(); !touches.empty()) {
        const Touch& touch = touches.front();
        return {.Position = touch.Position,
                .Starts = touch.Phase == TouchPhase::Began,
                .Drags = touch.Phase == TouchPhase::Moved,
                .Ends = touch.Phase == TouchPhase::Ended};
    }
    const ButtonState mouse = Input::Mouse();
    return {.Position = Input::MousePosition(), .Starts = mouse.WentDown, .Drags = mouse.IsHeld, .Ends = mouse.WentUp};
}

} // namespace Game::Scripts::PlayerInput
