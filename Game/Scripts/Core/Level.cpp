/*
 * Carries one level from play to its end, through a stage that goes from Playing to Ending and
 * Closed, or straight to Closed. Goals, moves and time lead to Win or Lose, which leave play first
 * and then bring up the end screen, at once or after a delay. GameManager closes the level when it
 * finishes or replaces it. The counters and the UI manager outlive the level, so what OnStart
 * subscribes must be taken back.
 */
#include "Game/Scripts/Core/Level.h"

#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Common/Extensions/ActionExtensions.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Gameplay/CameraController.h"
#include "Game/Scripts/Gameplay/GameTimer.h"
#include "Game/Scripts/Gameplay/MovesTracker.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Juice/LevelCameraSettings.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/Tutorial.h"
#include "Game/Scripts/UI/UIGoals.h"

#include "Engine/Data/Type.h"

#include <algorithm>

using namespace Engine;
using namespace Game::Scripts;
using Core::HapticManager;
using Core::Sound::AudioManager;
using Settings::SettingsFacade;
using CameraState = CameraController::CameraState;

static const Registration<Level> REGISTRATION;

/// Whether an ending takes its time before the end screen comes up.
static bool EndsSmoothly()
{
    // Without an EzCheats instance this is false, and the end screen comes up without a delay.
    return Cheats::EzCheats::Instance && Cheats::EzCheats::Instance->SmoothLevelTransition();
}

void Level::Describe(Type<Level>& type)
{
    type.Field("levelType", &Level::_levelType)
        .Field("levelCameraSettings", &Level::_levelCameraSettings)
        .Field("totalGoals", &Level::_totalGoals)
        .Field("goals", &Level::_goals)
        .Field("loseCondition", &Level::_loseCondition)
        .Field("moves", &Level::_moves)
        .Field("timerSeconds", &Level::_timerSeconds)
        .Field("loseConditionVisible", &Level::_loseConditionVisible)
        .Field("loseConditionReachable", &Level::_loseConditionReachable)
        .Method("Win", &Level::Win)
        .Method("Lose", &Level::Lose)
        .Method("ShowWinScreen", &Level::ShowWinScreen)
        .Method("ShowLoseScreen", &Level::ShowLoseScreen)
        .Method("EndTutorial", &Level::EndTutorial)
        .Method("CompleteGoal", &Level::CompleteGoal)
        .Method("ProcessGoalType1", &Level::ProcessGoalType1)
        .Method("ProcessGoalType2", &Level::ProcessGoalType2)
        .Method("ProcessGoalType3", &Level::ProcessGoalType3);
}

void Level::OnCreate()
{
    _movesTracker = Gameplay::MovesTracker::Instance;
    _gameTimer = Gameplay::GameTimer::Instance;
    _goalsLeft = _totalGoals;
    // The open goals point into _goals, which therefore must not grow or shrink afterwards.
    for (const LevelGoal& goal : _goals)
        _goalsToCompleteAmount.push_back({&goal});
    if (UIManager::Instance)
        _uiGoals = UIManager::Instance->ElementByType<UI::UIGoals>();
}

void Level::OnStart()
{
    // A cheat can replace a level in the frame in which it was made.
    if (HasEnded())
        return;

    _movesTracker->NoMovesLeftEvent.Subscribe(this, &Level::Lose);
    _gameTimer->NoTimeLeftEvent.Subscribe(this, &Level::Lose);
    UIManager::Instance->EnterStateEvent.Subscribe(this, &Level::OnUIStateChanged);
    // The action phase may have been entered before the subscription above, and its event would
    // then be missed, so the current state is handled by hand.
    OnUIStateChanged(UIManager::Instance->CurrentState());

    if (_levelType == LevelType::Tutorial)
        Tutorial::Instance->InitTutorial();
    else
        Player::Instance->UnlockInputs();
}

void Level::OnDestroy()
{
    Unsubscribe();
}

// Runs from both Close and OnDestroy, so it must cope with being repeated and with a level that
// never subscribed. The checks cover managers that are already gone when the scene is torn down.
void Level::Unsubscribe()
{
    if (_movesTracker)
        _movesTracker->NoMovesLeftEvent.Unsubscribe(this, &Level::Lose);
    if (_gameTimer)
        _gameTimer->NoTimeLeftEvent.Unsubscribe(this, &Level::Lose);
    if (UIManager::Instance)
        UIManager::Instance->EnterStateEvent.Unsubscribe(this, &Level::OnUIStateChanged);
}

void Level::OnUIStateChanged(UIState newState)
{
    if (newState != UIState::ActionPhase)
        return;
    // Each entry into the action phase sets the counter up again from the level's full moves or
    // time.
    StartCounter();
    CameraController::Instance->Init(*_levelCameraSettings);
    CameraController::Instance->ChangeState(CameraState::MoveToAP);
}

void Level::StartCounter()
{
    // The counters outlive levels, so the other one may still show, or run for, an earlier level.
    if (_loseCondition == LoseCondition::Time) {
        _movesTracker->StopAndHide();
        _gameTimer->InitForLevel(_timerSeconds, _loseConditionVisible, _loseConditionReachable);
    } else {
        _gameTimer->StopAndHide();
        _movesTracker->InitForLevel(_moves, _loseConditionVisible, _loseConditionReachable);
    }
}

Transform& Level::APCameraLocation() const
{
    return *_levelCameraSettings->APCameraConfig().Location;
}

void Level::Win()
{
    if (HasEnded())
        return;
    // Comes before the effects, so that a loss or second win arriving from here on is turned away
    // by the check above.
    LeavePlay(Stage::Ending);

    const auto& juice = SettingsFacade::Instance()->GetJuiceSettings().WinScreen();
    AudioManager::Instance->Play(Owner(), juice.VictorySound);
    // The camera move, effects and haptic below belong to the smooth ending only; otherwise a win
    // has just its sound before the screen.
    if (!EndsSmoothly()) {
        ShowWinScreen();
        return;
    }

    CameraController::Instance->ChangeState(CameraState::MoveToEndScreen);
    CameraController::Instance->WinVFX();
    HapticManager::Instance->Play(HapticPulse::MediumImpact);
    _completeWithVictory = true;
    _complete = true;
    CallLater("ShowWinScreen", juice.ScreenDelay);
}

// Unlike Win, plays its haptic, shake and camera move even when the end screen follows at once.
// Only the delay depends on the smooth ending.
void Level::Lose()
{
    if (HasEnded())
        return;
    LeavePlay(Stage::Ending);

    const auto& juice = SettingsFacade::Instance()->GetJuiceSettings().LoseScreen();
    HapticManager::Instance->Play(HapticPulse::HeavyImpact);
    AudioManager::Instance->Play(Owner(), juice.DefeatSound);
    if (juice.ShakeEnabled)
        CameraController::Instance->DoLoseShake();
    CameraController::Instance->ChangeState(CameraState::MoveToEndScreen);
    if (!EndsSmoothly()) {
        ShowLoseScreen();
        return;
    }

    _complete = true;
    CallLater("ShowLoseScreen", juice.ScreenDelay);
}

// Records the new stage in any case, but does the rest only on the first step out of Playing. A
// win sets Ending and raises Ended; the later Close sets Closed and returns here, so Ended is
// raised once.
void Level::LeavePlay(Stage stage)
{
    if (std::exchange(_stage, stage) != Stage::Playing)
        return;

    // The tutorial belongs to the scene, so the hint of one that was cut short would hang over what follows.
    if (_levelType == LevelType::Tutorial)
        Tutorial::Instance->ClearTutorial();
    // The stage is already changed, so a listener that calls Win or Lose gets no second ending.
    Ended.Raise();
    Player::Instance->LockInputs();
    // The timer is shared, and would otherwise run on behind the end screen.
    _gameTimer->StopTimer();
}

void Level::ShowEndGameScreen(bool win, bool withoutTransition)
{
    // FinishLevel closes the current level, so a repeated call, or a delayed one that arrives
    // after the level was replaced, stops here.
    if (_stage != Stage::Closed)
        GameManager::Instance->FinishLevel(win, withoutTransition);
}

void Level::EmulateMovement()
{
    // Start and finish are reported as a pair, so no move is left under way.
    _movesTracker->MoveStarted();
    _movesTracker->MoveFinished();
}

// Works at any stage, even before OnStart, which then returns without subscribing. Subscriptions
// go first, so nothing raised while leaving play can come back as a loss.
void Level::Close()
{
    Unsubscribe();
    LeavePlay(Stage::Closed);
}

// The level is closed before the tween is handed back, so it can no longer end by itself while
// GameManager waits for the completion.
Tween Level::Dispose()
{
    Close();
    return Sequence(*this);
}

// Only counts and announces. It does not touch the open goals and cannot win the level, as
// ProcessGoal can.
void Level::CompleteGoal()
{
    ++_currentScore;
    Common::Extensions::SaveInvoke(GoalCompleteEvent, _currentScore, _totalGoalScore);
}

// Credits one unit to the first open goal of the type. If two goals of one type need 2 and 1, the
// first two calls complete the first and the third completes the other. A further call throws, as
// does a type the level does not have.
void Level::ProcessGoal(Gameplay::GoalType type)
{
    const auto open = std::ranges::find(_goalsToCompleteAmount, type, [](OpenGoal entry) { return entry.Goal->Type; });
    if (open == _goalsToCompleteAmount.end())
        throw std::logic_error("No goal of type " + NameOf(type) + " is open");

    ++open->Done;
    // Shown before the goal may be erased, which would invalidate the iterator. Needs the goals
    // widget to have been found in OnCreate.
    _uiGoals->UpdateProgress(*open->Goal, open->Done);
    if (open->Done == open->Goal->NeededAmount())
        _goalsToCompleteAmount.erase(open);
    // Reached only after a goal was credited, so a level without goals is not won here.
    if (_goalsToCompleteAmount.empty())
        Win();
}
