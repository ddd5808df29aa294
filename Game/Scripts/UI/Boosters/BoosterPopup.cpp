/*
 * Fills the booster hint from its data and fades it in and out. Show and Hide are a pair: the
 * first also sets the current UI state aside and the second brings it back, so callers should keep
 * them matched.
 */
#include "Game/Scripts/UI/Boosters/BoosterPopup.h"

#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Gameplay/BoosterData.h"
#include "Game/Scripts/Localization/LocalizeTextComponent.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UITweens.h"

namespace Game::Scripts::UI::Boosters {

using namespace Engine;

static const Registration<BoosterPopup> REGISTRATION;

static constexpr float FADE_SECONDS = 0.2f;

void BoosterPopup::Describe(Type<BoosterPopup>& type)
{
    type.Field("icon", &BoosterPopup::_icon)
        .Field("titleText", &BoosterPopup::_titleText)
        .Field("hintText", &BoosterPopup::_hintText)
        .Field("cg", &BoosterPopup::_cg);
}

void BoosterPopup::Initialize(const Gameplay::BoosterData& data)
{
    _icon->SetSprite(data.Icon());
    _icon->Rectangle().SetExtraSize(data.IconSize());
    _titleText->UpdateTerm(data.Title(), /*updateText=*/true);
    _hintText->UpdateTerm(data.HintText(), /*updateText=*/true);
}

void BoosterPopup::Show()
{
    FadeTo(true);
    UIManager::Instance->AltHideCurrentState();
}

void BoosterPopup::Hide()
{
    FadeTo(false);
    UIManager::Instance->AltShowCurrentState();
}

void BoosterPopup::HideInstantly()
{
    _cg->SetTakesPointer(false);
    _cg->SetAlpha(0);
}

void BoosterPopup::FadeTo(bool visible)
{
    // Drops a fade still under way, so that a Hide soon after a Show does not leave two tweens
    // driving the same alpha.
    Tweens::KillAll(*_cg);
    // Pointer handling switches at once, not when the fade ends.
    _cg->SetTakesPointer(visible);
    Tweens::Fade(*_cg, visible ? 1 : 0, FADE_SECONDS);
}

} // namespace Game::Scripts::UI::Boosters
