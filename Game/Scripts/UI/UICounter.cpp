/*
 * Handles what counters share around a level's end: staying hidden until play resumes, swapping
 * the value for the unlimited icon, and restoring the look. Subclasses supply the main text and
 * say whether the value is unlimited, and get OnAwake as their creation hook.
 */
#include "Game/Scripts/UI/UICounter.h"

#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Juice/JuiceConfigurations.h"
#include "Game/Scripts/UI/BoostedAmount.h"
#include "Game/Scripts/UI/MovesLeftTextHolder.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Data/Type.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIGroup.h"

using namespace Engine;

namespace Game::Scripts::UI {

void UICounter::Describe(Type<UICounter>& type)
{
    type.Extends<TweenAnimatedUIElement>()
        .Field("contentHolderCG", &UICounter::_contentHolderCG)
        .Field("titleTextCg", &UICounter::_titleTextCg)
        .Field("unlimitedMovesIcon", &UICounter::_unlimitedMovesIcon)
        .Field("defeatAnimator", &UICounter::_defeatAnimator)
        .Method("HideAnimationComplete", &UICounter::HideAnimationComplete);
}

void UICounter::OnCreate()
{
    OnAwake();
}

void UICounter::Show()
{
    // The flag outlasts refused calls and is cleared only by a show for the action phase.
    if (_hiddenUntilNextActionPhase && UIManager::Instance->NextState() != UIState::ActionPhase)
        return;
    TweenAnimatedUIElement::Show();
    _hiddenUntilNextActionPhase = false;
}

void UICounter::UpdateVisibility(bool visible)
{
    // Changes only the alpha; the object stays active and the shown flag is untouched.
    _contentHolderCG->SetAlpha(visible ? 1 : 0);
}

void UICounter::RefreshUnlimitedLook()
{
    MainText().Text().SetEnabled(!IsUnlimited());
    _unlimitedMovesIcon->SetEnabled(IsUnlimited());
}

void UICounter::HideAnimationComplete()
{
    _defeatAnimator->SetEnabled(false);
}

void UICounter::ResetLook()
{
    _defeatAnimator->SetEnabled(false);
    // The icon is off after a reset even for an unlimited counter, until RefreshUnlimitedLook is
    // called.
    _unlimitedMovesIcon->SetEnabled(false);
    _unlimitedMovesIcon->SetColor(_unlimitedMovesIcon->GetColor().WithAlpha(1));
    MainText().SetLook(Vec3(1), 1);
    GetTransform().SetLocalScale(Vec3(1));
    _titleTextCg->SetAlpha(1);
}

void UICounter::HideUntilNextActionPhase()
{
    _hiddenUntilNextActionPhase = true;
    Hide();
}

// The pop-up is the counter's child, so it cannot call back after the counter is gone.
void UICounter::Boost(BoostedAmount& popup, int amount, std::function<void()> onComplete,
                      const Juice::BounceConfiguration& bounce)
{
    // The bounce settings are copied into the callback, because the caller's reference may be gone
    // by the time the pop-up arrives.
    popup.Initialize(amount, [this, onComplete = std::move(onComplete), bounce] {
        // Calling an empty std::function would throw, so a missing callback is skipped and the
        // bounce still runs.
        if (onComplete)
            onComplete();
        Juice::Bounce(GetTransform(), bounce);
    });
}

} // namespace Game::Scripts::UI
