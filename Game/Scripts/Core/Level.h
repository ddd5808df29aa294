#pragma once

#include "Game/Scripts/Gameplay/LevelGoal.h"

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

#include <vector>

enum class UIState;

namespace Game::Scripts::Gameplay {
class GameTimer;
class MovesTracker;
} // namespace Game::Scripts::Gameplay

namespace Game::Scripts::Juice {
class LevelCameraSettings;
}

namespace Game::Scripts::UI {
class UIGoals;
}

enum class LevelType { None, Tutorial, Common, Bonus, Boss };

/// What loses a level, besides overflow.
enum class LoseCondition { Moves, Time };

/// The root of a level template: starts the level's counter and camera, and plays its ending.
/// The GameManager makes and destroys it.
class Level final : public Engine::Component {
public:
    using LevelGoal = Game::Scripts::Gameplay::LevelGoal;

    static void Describe(Engine::Type<Level>& type);

    /// The current and the total score.
    Engine::Event<int, int> GoalCompleteEvent;

    /// Raised once, as HasEnded turns true.
    Engine::Event<> Ended;

    LevelType GetLevelType() const { return _levelType; }
    LoseCondition GetLoseCondition() const { return _loseCondition; }
    Engine::Transform& APCameraLocation() const;

    /// Whether a smooth ending has begun. An immediate one, which shows its screen at once, sets neither.
    bool Complete() const { return _complete; }
    bool CompleteWithVictory() const { return _completeWithVictory; }

    /// Won, lost or closed, by whatever road.
    bool HasEnded() const { return _stage != Stage::Playing; }

    /// A level ends once: after that, these two do nothing.
    void Win();
    void Lose();

    void ShowWinScreen() { ShowEndGameScreen(true, false); }
    void ShowLoseScreen() { ShowEndGameScreen(false, false); }

    /// Does nothing once the level is closed.
    void ShowEndGameScreen(bool win, bool withoutTransition);

    /// Counts one move.
    void EmulateMovement();
    void EndTutorial() { _levelType = LevelType::Common; }

    /// Takes the level out of the flow: it stops its countdown, listens to nothing, and can no longer finish.
    void Close();

    /// Closes the level, which may be destroyed when the tween completes. That is never inside the call.
    Engine::Tween Dispose();

    // Goals, which only data can drive.
    const std::vector<LevelGoal>& Goals() const { return _goals; }
    int GoalsLeft() const { return _goalsLeft; }
    int LevelCurrentScore() const { return _currentScore; }
    int LevelTotalScore() const { return _totalGoalScore; }
    void CompleteGoal();

    /// Each advances the first open goal of its type, and throws std::logic_error when there is none.
    void ProcessGoalType1() { ProcessGoal(Game::Scripts::Gameplay::GoalType::Type1); }
    void ProcessGoalType2() { ProcessGoal(Game::Scripts::Gameplay::GoalType::Type2); }
    void ProcessGoalType3() { ProcessGoal(Game::Scripts::Gameplay::GoalType::Type3); }

private:
    enum class Stage { Playing, Ending, Closed };

    struct OpenGoal {
        const LevelGoal* Goal = nullptr;
        int Done = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnUIStateChanged(UIState newState);
    void StartCounter();
    void LeavePlay(Stage stage);
    void Unsubscribe();
    void ProcessGoal(Game::Scripts::Gameplay::GoalType type);

    LevelType _levelType = LevelType::None;
    Engine::Ref<Game::Scripts::Juice::LevelCameraSettings> _levelCameraSettings;
    int _totalGoals = 0;
    std::vector<LevelGoal> _goals;
    LoseCondition _loseCondition = LoseCondition::Moves;
    int _moves = 5;
    int _timerSeconds = 30;
    bool _loseConditionVisible = true;
    bool _loseConditionReachable = true; ///< False makes the counter unlimited.

    int _currentScore = 0;
    int _totalGoalScore = 0;
    std::vector<OpenGoal> _goalsToCompleteAmount;
    Engine::Ref<Game::Scripts::UI::UIGoals> _uiGoals;
    bool _completeWithVictory = false;
    bool _complete = false;
    Engine::Ref<Game::Scripts::Gameplay::MovesTracker> _movesTracker;
    Engine::Ref<Game::Scripts::Gameplay::GameTimer> _gameTimer;
    int _goalsLeft = 0;
    Stage _stage = Stage::Playing;
};
