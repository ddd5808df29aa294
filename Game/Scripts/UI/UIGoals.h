#pragma once

#include "Game/Scripts/Gameplay/LevelGoal.h"
#include "Game/Scripts/Juice/JuiceConfigurations.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

#include <map>

namespace Engine {
class Button;
}

namespace Game::Scripts::UI {

class UIGoalEntry;

/// The panel of the current level's goals. Equal goals are still different goals: each is known by its address.
class UIGoals final : public TweenAnimated::TweenAnimatedUIElement {
public:
    static void Describe(Engine::Type<UIGoals>& type);

    /// Does nothing until the player has reached the goals tutorial.
    void Show() override;
    void Hide() override;
    /// Goals beyond the number of entries get none.
    void InitGoals(const std::vector<Gameplay::LevelGoal>& goals);
    /// Both throw std::out_of_range for a goal that the last InitGoals gave no entry.
    void UpdateProgress(const Gameplay::LevelGoal& goal, int completeAmount);
    Engine::Vec3 GoalPosition(const Gameplay::LevelGoal& goal) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ReactToClickOnGoals() {}

    Engine::Ref<Engine::Button> _button;
    std::vector<Engine::Ref<UIGoalEntry>> _uiGoalEntries;
    Juice::BounceConfiguration _bounceConfiguration;

    bool _initialized = false;
    std::map<const Gameplay::LevelGoal*, Engine::Ref<UIGoalEntry>> _goalsToUIEntries;
    Engine::Tween _bounceTween;
};

} // namespace Game::Scripts::UI
