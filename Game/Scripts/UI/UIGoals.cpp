/*
 * Assigns the level's goals to a fixed row of entries and later finds an entry by the address of
 * its goal. InitGoals has to run before UpdateProgress or GoalPosition, and callers must pass the
 * same goal objects, not copies.
 */
#include "Game/Scripts/UI/UIGoals.h"

#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/UI/RestartBounce.h"
#include "Game/Scripts/UI/UIGoalEntry.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"

using namespace Engine;

namespace Game::Scripts::UI {

static const Registration<UIGoals> REGISTRATION;

void UIGoals::Describe(Type<UIGoals>& type)
{
    type.Extends<TweenAnimatedUIElement>()
        .Field("button", &UIGoals::_button)
        .Field("uiGoalEntries", &UIGoals::_uiGoalEntries)
        .Field("bounceConfiguration", &UIGoals::_bounceConfiguration);
}

void UIGoals::OnCreate()
{
    _button->Clicked.Subscribe(this, &UIGoals::ReactToClickOnGoals);
}

void UIGoals::OnDestroy()
{
    // The button may already be gone when the panel is destroyed.
    if (_button)
        _button->Clicked.Unsubscribe(this, &UIGoals::ReactToClickOnGoals);
}

void UIGoals::Show()
{
    if (!Core::SavedStateManager::Instance->ReachedGoalsTutorial())
        return;
    // This runs even when the panel is already shown, so a repeated Show sets the counts back to
    // 0.
    if (const Ref<Level> level = GameManager::Instance->CurLevel()) {
        InitGoals(level->Goals());
        _initialized = true;
    }
    TweenAnimatedUIElement::Show();
}

void UIGoals::Hide()
{
    _initialized = false;
    TweenAnimatedUIElement::Hide();
}

void UIGoals::InitGoals(const std::vector<Gameplay::LevelGoal>& goals)
{
    _goalsToUIEntries.clear();
    for (std::size_t i = 0; i < _uiGoalEntries.size(); ++i) {
        UIGoalEntry& entry = *_uiGoalEntries[i];
        // With three goals and four entries, the first three are switched on and the last one off.
        entry.Owner().SetActive(i < goals.size());
        if (i < goals.size()) {
            // The key points into the given vector, which must therefore stay alive and not
            // reallocate while the map is in use.
            _goalsToUIEntries[&goals[i]] = entry;
            entry.UpdateState(goals[i], 0, goals[i].NeededAmount());
        }
    }
}

void UIGoals::UpdateProgress(const Gameplay::LevelGoal& goal, int completeAmount)
{
    _goalsToUIEntries.at(&goal)->UpdateState(goal, completeAmount, goal.NeededAmount());
    RestartBounce(_bounceTween, GetTransform(), _bounceConfiguration);
}

Vec3 UIGoals::GoalPosition(const Gameplay::LevelGoal& goal) const
{
    return _goalsToUIEntries.at(&goal)->GetTransform().Position();
}

} // namespace Game::Scripts::UI
