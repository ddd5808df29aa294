/*
 * Shows the level's score as a progress bar and a count. Show follows the current level through
 * its goal event until Hide, or another Show, stops that. UpdateProgress stores the new numbers
 * and plays a bump, while UpdateBar is the step that brings them to the bar and the text.
 */
#include "Game/Scripts/UI/UIGoals_OLD.h"

#include "Game/Scripts/Common/Saturating.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Format.h"
#include "Engine/Data/Type.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace Game::Scripts::UI {

static const Registration<UIGoals_OLD> REGISTRATION;

void UIGoals_OLD::Describe(Type<UIGoals_OLD>& type)
{
    type.Extends<TweenAnimatedUIElement>()
        .Field("button", &UIGoals_OLD::_button)
        .Field("startAnimDelay", &UIGoals_OLD::_startAnimDelay)
        .Field("progressAnim", &UIGoals_OLD::_progressAnim)
        .Field("levelText", &UIGoals_OLD::_levelText)
        .Field("levelPrefix", &UIGoals_OLD::_levelPrefix)
        .Field("progressBar", &UIGoals_OLD::_progressBar)
        .Field("goalsLeftText", &UIGoals_OLD::_goalsLeftText)
        .Method("UpdateBar", &UIGoals_OLD::UpdateBar)
        .Method("FinalAnim", &UIGoals_OLD::FinalAnim)
        .Method("FlyinAnim", &UIGoals_OLD::FlyinAnim);
}

void UIGoals_OLD::OnLoad()
{
    juice = Settings::SettingsFacade::Instance()->GetJuiceSettings();
}

void UIGoals_OLD::OnCreate()
{
    Instance = this;
    _button->Clicked.Subscribe(this, &UIGoals_OLD::ReactToClickOnGoals);
}

void UIGoals_OLD::OnDestroy()
{
    if (_button)
        _button->Clicked.Unsubscribe(this, &UIGoals_OLD::ReactToClickOnGoals);
}

void UIGoals_OLD::Show()
{
    const Core::SavedStateManager& saved = *Core::SavedStateManager::Instance;
    if (!saved.ReachedGoalsTutorial())
        return;

    // A second Show without a Hide would otherwise leave two subscriptions.
    StopFollowing();
    // The saved index counts from zero, so index 4 is shown as 5.
    _levelText->SetText(Format("{0}{1}", {_levelPrefix, Common::SaturatingAdd(saved.LevelIndex(), 1)}));
    if (const Ref<Level> level = GameManager::Instance->CurLevel())
        Follow(*level);
    TweenAnimatedUIElement::Show();
    // The call goes by the name registered in Describe, so the two strings must match.
    CallLater("FlyinAnim", _startAnimDelay);
}

void UIGoals_OLD::Hide()
{
    _initialized = false;
    StopFollowing();
    TweenAnimatedUIElement::Hide();
}

void UIGoals_OLD::Follow(Level& level)
{
    level.GoalCompleteEvent.Subscribe(this, &UIGoals_OLD::UpdateProgress);
    // The closure remembers which level was subscribed to, since the current level may be another
    // one by the time it runs. The test covers a level that no longer exists.
    _unsubscribeAction = [this, followed = Ref(level)] {
        if (followed)
            followed->GoalCompleteEvent.Unsubscribe(this, &UIGoals_OLD::UpdateProgress);
    };

    _progressBar->SetValue(0);
    // Set before the first update, which compares against it; a score left from the last level
    // would otherwise decide the bump.
    _prevScore = level.LevelCurrentScore();
    UpdateProgress(level.LevelCurrentScore(), level.LevelTotalScore());
    UpdateBar();
    // Set last, so that after a Hide the first update fills in the numbers without bouncing the
    // text.
    _initialized = true;
}

void UIGoals_OLD::StopFollowing()
{
    // The field is emptied before the call, so stopping twice unsubscribes only once.
    if (const auto unsubscribe = std::exchange(_unsubscribeAction, nullptr))
        unsubscribe();
}

void UIGoals_OLD::UpdateProgress(int currentScore, int maxScore)
{
    _maxScore = maxScore;
    // A score of 3 out of 4 gives 0.75. A total below 1 counts as a full bar, which also avoids
    // dividing by zero.
    targetBar = maxScore >= 1 ? static_cast<float>(currentScore) / static_cast<float>(maxScore) : 1;
    // The count stays within the total, so 5 out of 4 is kept as 4. The inner max keeps the upper
    // bound from dropping below 0, which std::clamp does not allow.
    _currentScore = std::clamp(currentScore, 0, std::max(maxScore, 0));

    if (_initialized)
        Juice::Bounce(_goalsLeftText->GetTransform(), juice->Goals().GoalsLeftTextBounce);
    // An unchanged score plays the inverted bump, just as a lower one does.
    if (_currentScore > _prevScore)
        BumpBar();
    else
        BumpBarInvert();
    _prevScore = _currentScore;
}

void UIGoals_OLD::UpdateBar()
{
    // The bar glides from its present value to the target, while the text below changes at once.
    Tweens::To(*_progressBar, &Slider::Value, &Slider::SetValue, targetBar, juice->Goals().SliderUpdateDuration)
        .Eased(juice->Goals().SliderUpdateEase);
    _goalsLeftText->SetText(Format("{0}/{1}", {_currentScore, _maxScore}));
}

void UIGoals_OLD::BumpBar()
{
    _progressAnim->Play("Reset");
    _progressAnim->Play("Bump_Progress");
}

void UIGoals_OLD::BumpBarInvert()
{
    _progressAnim->Play("Reset");
    _progressAnim->Play("Bump_Progress_Invert");
}

void UIGoals_OLD::FinalAnim()
{
    _progressAnim->Play("FinalProgressBar");
}

void UIGoals_OLD::FlyinAnim()
{
    _progressAnim->Play("Flyin_Progress");
}

} // namespace Game::Scripts::UI
