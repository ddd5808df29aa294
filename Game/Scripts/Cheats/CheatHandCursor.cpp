/*
 * Shows a press by scaling the cursor, and visibility by switching the whole object on or off.
 * Pressing and releasing share one duration and one easing.
 */
#include "Game/Scripts/Cheats/CheatHandCursor.h"

#include "Game/Scripts/Settings/SettingsFacade.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/Tweens/Tweens.h"

using namespace Engine;

namespace Game::Scripts::Cheats {

static const Registration<CheatHandCursor> REGISTRATION;

void CheatHandCursor::Describe(Type<CheatHandCursor>& type)
{
    type.Extends<TouchCursor>().Field("pressedScale", &CheatHandCursor::_pressedScale);
}

void CheatHandCursor::OnCreate()
{
    // Applies the initial visibility, so that the object's state agrees with it from the start.
    OnVisibilitySwitched();
}

void CheatHandCursor::OnVisibilitySwitched()
{
    Owner().SetActive(IsVisible());
}

Tween CheatHandCursor::AnimatePress(bool pressed)
{
    const auto& settings = Settings::SettingsFacade::Instance()->GetCheatsSettings();
    // Releasing goes back to a scale of 1, whatever the pressed scale is.
    return Tweens::Scale(Cursor(), Vec3(pressed ? _pressedScale : 1), settings.HandAppearDuration())
        .Eased(settings.HandAppearEase());
}

} // namespace Game::Scripts::Cheats
