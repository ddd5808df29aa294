/*
 * Moves the ring to the point of a press and back to its first position on release or reset, with
 * the opacity following press and release. The drag itself is left to the base class.
 */
#include "Game/Scripts/UI/FloatingJoystick.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/UI/Image.h"

using namespace Engine;

static const Registration<FloatingJoystick> REGISTRATION;

static constexpr float RESTING_ALPHA = 0.5f;

void FloatingJoystick::Describe(Type<FloatingJoystick>& type)
{
    type.Extends<Joystick>();
}

void FloatingJoystick::OnCreate()
{
    _defPos = Ring().Position();
}

void FloatingJoystick::OnStart()
{
    Joystick::OnStart();
    SetAlpha(RESTING_ALPHA);
}

void FloatingJoystick::SetAlpha(float alpha)
{
    for (const UITransform* part : {&Ring(), &Knob()}) {
        auto& image = part->Owner().Get<Image>();
        // Changes the alpha alone, so the tint of each image survives.
        image.SetColor(image.GetColor().WithAlpha(alpha));
    }
}

void FloatingJoystick::Reset()
{
    Ring().SetPosition(_defPos);
    Joystick::Reset();
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event)
{
    // The ring moves before the drag is handled, so the base class finds it in its new place.
    Ring().SetAnchoredPosition(ScreenToAnchored(event.Position));
    SetAlpha(1);
    Joystick::OnPointerDrag(event);
}

void FloatingJoystick::OnPointerUp(const PointerEvent& event)
{
    SetAlpha(RESTING_ALPHA);
    Ring().SetPosition(_defPos);
    Joystick::OnPointerUp(event);
}
