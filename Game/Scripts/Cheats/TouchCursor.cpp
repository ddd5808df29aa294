/*
 * Moves a cursor to the first touch and reports presses to a derived class, which supplies the
 * animation and the reaction to being shown or hidden.
 */
#include "Game/Scripts/Cheats/TouchCursor.h"

#include "Engine/Data/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/UITransform.h"

using namespace Engine;

namespace Game::Scripts::Cheats {

void TouchCursor::Describe(Type<TouchCursor>& type)
{
    type.Field("cursor", &TouchCursor::_cursor);
}

void TouchCursor::SwitchVisibility()
{
    _visible = !_visible;
    _pressAnimation.Kill();
    OnVisibilitySwitched();
}

void TouchCursor::Update()
{
    // Touches that neither begin nor end keep the last state.
    bool pressed = _wasPressed;
    Vec2 position(0);
    if (const auto touches = Input::Touches(); !touches.empty()) {
        const Touch& touch = touches.front();
        if (touch.Phase == TouchPhase::Began || touch.Phase == TouchPhase::Ended)
            pressed = touch.Phase == TouchPhase::Began;
        position = touch.Position;
    }

    // Presses made while hidden are recorded but not animated.
    if (_visible && pressed != _wasPressed) {
        _pressAnimation.Kill();
        _pressAnimation = AnimatePress(pressed);
    }
    _wasPressed = pressed;
    _cursor->SetPosition({position, 0});
}

} // namespace Game::Scripts::Cheats
