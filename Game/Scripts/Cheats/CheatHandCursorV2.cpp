/*
 * Shows the hand through the alpha of one group: a press fades it to 1, a release to 0, each with
 * its own duration and easing.
 */
#include "Game/Scripts/Cheats/CheatHandCursorV2.h"

#include "Game/Scripts/Settings/SettingsFacade.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UITweens.h"

using namespace Engine;

namespace Game::Scripts::Cheats {

static const Registration<CheatHandCursorV2> REGISTRATION;

void CheatHandCursorV2::OnCreate()
{
    _cg = Owner().Get<UIGroup>();
    _cg->SetAlpha(IsVisible() ? 1 : 0);
}

void CheatHandCursorV2::OnVisibilitySwitched()
{
    // Hiding takes effect at once. Becoming visible leaves the alpha alone, and the next press
    // fades the hand in.
    if (!IsVisible())
        _cg->SetAlpha(0);
}

Tween CheatHandCursorV2::AnimatePress(bool pressed)
{
    const auto& settings = Settings::SettingsFacade::Instance()->GetCheatsSettings();
    if (pressed)
        return Tweens::Fade(*_cg, 1, settings.HandAppearDuration()).Eased(settings.HandAppearEase());
    return Tweens::Fade(*_cg, 0, settings.HandHideDuration()).Eased(settings.HandHideEase());
}

} // namespace Game::Scripts::Cheats
