#include "Game/Scripts/UI/Boosters/NonPlayableObjectAlert.h"

#include "Game/Scripts/Localization/LocalizeTextComponent.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/UIGroup.h"

namespace Game::Scripts::UI::Boosters {

using namespace Engine;

static const Registration<NonPlayableObjectAlert> REGISTRATION;

void NonPlayableObjectAlert::Describe(Type<NonPlayableObjectAlert>& type)
{
    type.Field("cg", &NonPlayableObjectAlert::_cg)
        .Field("textField", &NonPlayableObjectAlert::_textField)
        .Field("lifetime", &NonPlayableObjectAlert::_lifetime)
        .Field("appearConfig", &NonPlayableObjectAlert::_appearConfig)
        .Field("disappearConfig", &NonPlayableObjectAlert::_disappearConfig);
}

void NonPlayableObjectAlert::OnCreate()
{
    _cg->SetAlpha(0);
    _cg->SetTakesPointer(false);
}

void NonPlayableObjectAlert::Show(const std::string& text)
{
    _textField->UpdateTerm(text, /*updateText=*/true);
    if (!std::exchange(_isShown, true))
        FadeWith(_appearConfig).OnComplete([this] { _pendingWait = StartRoutine(HideAfterLifetime()); });
}

void NonPlayableObjectAlert::Hide()
{
    if (std::exchange(_isShown, false))
        FadeWith(_disappearConfig);
}

Tween& NonPlayableObjectAlert::FadeWith(const Juice::FadeConfiguration& configuration)
{
    StopRoutine(std::exchange(_pendingWait, RoutineId::None));
    _fade.Kill();
    _fade = Sequence(*this).Append(Juice::Fade(*_cg, configuration));
    return _fade;
}

Routine NonPlayableObjectAlert::HideAfterLifetime()
{
    co_yield Wait::Seconds(_lifetime);
    Hide();
}

} // namespace Game::Scripts::UI::Boosters
