/*
 * Turns the pointer's state into events for one object, chosen at the press and kept until the
 * release. Step handles press, movement and release in that order, so a tap that starts and ends
 * within one frame still gets its down, up and click. _event keeps the last position, which the
 * release uses for its hit test.
 */
#include "Engine/UI/PointerRouter.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

bool IsRunningHandler(const std::shared_ptr<Component>& component)
{
    return component->IsRunning() && dynamic_cast<const IPointerHandler*>(component.get());
}

SceneObject* HandlerAt(Vec2 position)
{
    const std::vector<SceneObject*> hits = Pointers::HitsAt(position);
    // Just the topmost hit is followed upwards. If no handler runs there, the objects it covers
    // get nothing either.
    for (Transform* level = hits.empty() ? nullptr : &hits.front()->GetTransform(); level; level = level->Parent()) {
        if (std::ranges::any_of(level->Owner().Components(), IsRunningHandler))
            return &level->Owner();
    }
    return nullptr;
}

bool IsTouchCancelled()
{
    return !Input::Touches().empty() && Input::Touches().front().Phase == TouchPhase::Cancelled;
}

} // namespace

void PointerRouter::Step()
{
    // An object hidden during a press is dropped without an Up.
    if (_pressed && !_pressed->IsActiveInHierarchy())
        _pressed = nullptr;

    const ButtonState pointer = Input::Pointer();
    if (pointer.WentDown)
        Press(Input::PointerPosition());
    if (!_pressed)
        return;

    MoveTo(Input::PointerPosition());
    // A pointer that is no longer held ends the press even without WentUp, but then it cannot
    // click.
    if (pointer.WentUp || !pointer.IsHeld)
        Release(pointer.WentUp && !IsTouchCancelled());
}

void PointerRouter::Press(Vec2 position)
{
    // A finger may take over from a mouse button that is still held.
    Release(false);

    _event = {position};
    _pressed = HandlerAt(position);
    _isOverPressed = true;
    if (_pressed)
        Pointers::Send(*_pressed, PointerAction::Down, _event);
}

void PointerRouter::MoveTo(Vec2 position)
{
    if (position == _event.Position)
        return;

    _event = {position};
    // The exchange makes Exit go out once for each time the pointer leaves; coming back sends
    // nothing but a Drag.
    const bool wasOver = std::exchange(_isOverPressed, HandlerAt(position) == _pressed.Get());
    if (wasOver && !_isOverPressed)
        Pointers::Send(*_pressed, PointerAction::Exit, _event);
    Pointers::Send(*_pressed, PointerAction::Drag, _event);
}

void PointerRouter::Release(bool mayClick)
{
    SceneObject* pressed = std::exchange(_pressed, nullptr).Get();
    if (!pressed)
        return;

    // Tested before Up is sent, so whatever an Up handler moves does not change the answer.
    const bool isClick = mayClick && HandlerAt(_event.Position) == pressed;
    Pointers::Send(*pressed, PointerAction::Up, _event);
    if (isClick)
        Pointers::Send(*pressed, PointerAction::Click, _event);
}

} // namespace Engine
