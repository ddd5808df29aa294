/*
 * Shows a message for a limited time. Show and Hide both go through FadeWith, which first clears
 * the previous wait and fade, so one timer and one tween at most are tracked. _isShown makes
 * repeated calls to either harmless.
 */
#include "Game/Scripts/UI/Boosters/NonPlayableObjectAlert.h"

#include "Game/Scripts/Common/Extensions/ActorExtensions.h"
#include "Game/Scripts/Localization/LocalizeTextComponent.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/UIGroup.h"

namespace Game::Scripts::UI::Boosters {

using namespace Engine;
using Common::Extensions::CoroutineWithDelay;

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
    if (std::exchange(_isShown, true))
        return;
    const auto hide = [this] { Hide(); };
    // The wait starts only when the fade-in completes: with fades of 0.2 seconds and a _lifetime
    // of 2, the alert is gone after about 2.4. The routine's id is kept so that FadeWith can stop
    // it.
    FadeWith(_appearConfig).OnComplete([this, hide] { _pendingWait = CoroutineWithDelay(*this, hide, _lifetime); });
}

void NonPlayableObjectAlert::Hide()
{
    if (std::exchange(_isShown, false))
        FadeWith(_disappearConfig);
}

Tween& NonPlayableObjectAlert::FadeWith(const Juice::FadeConfiguration& configuration)
{
    // A wait left over from an earlier Show would otherwise hide a newer alert too soon.
    StopRoutine(std::exchange(_pendingWait, RoutineId::None));
    _fade.Kill();
    _fade = Sequence(*this).Append(Juice::Fade(*_cg, configuration));
    // Refers to the member, so the OnComplete that Show adds lands on the stored tween.
    return _fade;
}

} // namespace Game::Scripts::UI::Boosters
