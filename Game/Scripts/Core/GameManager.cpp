/*
 * Runs the swap between levels and menu. Public operations save progress or coins first, then
 * mostly pass a member function to BehindCover. From there NextLevel disposes the level in play
 * before StartLevel makes the next one, while ReturnToMenu destroys it and brings the menu back.
 * The level to play is not passed along but taken from the saved index, so that index must be set
 * before the swap begins.
 */
#include "Game/Scripts/Core/GameManager.h"

#include "Game/Scripts/Common/Saturating.h"
#include "Game/Scripts/Core/LevelTransitionController.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Core/SceneTransitionController.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Gameplay/CameraController.h"
#include "Game/Scripts/Juice/Bending/BendControllerRadial.h"
#include "Game/Scripts/Juice/Splines/RoadController.h"
#include "Game/Scripts/Juice/Splines/SplineFollowerController.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/UICoins.h"
#include "Game/Scripts/UI/UIUpgrade.h"

#include "Engine/Data/Type.h"
#include "Engine/Preferences/Preferences.h"

using namespace Engine;
using namespace Game::Scripts;
using Common::SaturatingAdd;
using Core::LevelTransitionController;
using Core::SavedStateManager;
using Settings::SettingsFacade;

static const Registration<GameManager> REGISTRATION;

// Moves the level index and the completed count together, by a negative number to go back. At the
// largest int, adding 1 leaves the value as it is instead of wrapping round.
static void AdvanceProgress(int levels)
{
    SavedStateManager& saved = *SavedStateManager::Instance;
    saved.SetLevelIndex(SaturatingAdd(saved.LevelIndex(), levels));
    saved.SetCompleteLevelsCount(SaturatingAdd(saved.CompleteLevelsCount(), levels));
}

static void AddCoins(int amount)
{
    SavedStateManager& saved = *SavedStateManager::Instance;
    saved.SetCoins(SaturatingAdd(saved.Coins(), amount));
}

static void RefreshUpgradeWidget()
{
    if (const auto upgrade = UIManager::Instance->ElementByType<UIUpgrade>())
        upgrade->UpdateVisual();
}

/// The menu's road, and the bent world that it lies on.
static void ShowRoad(bool shown)
{
    BendControllerRadial::Instance->EnableBending(shown);
    Juice::Splines::RoadController::Instance->Owner().SetActive(shown);
}

void GameManager::Describe(Type<GameManager>& type)
{
    type.Field("levelsContainer", &GameManager::_levelsContainer)
        .Field("lightTransform", &GameManager::_lightTransform)
        .Field("mmLightTarget", &GameManager::_mmLightTarget)
        .Method("Win", &GameManager::Win)
        .Method("Lose", &GameManager::Lose)
        .Method("Restart", &GameManager::Restart);
}

void GameManager::OnCreate()
{
    // Has to be read before OnStart turns the light to the menu's rotation, since StartLevel
    // restores this one.
    _initLightRotation = _lightTransform->Rotation();
    Instance = this;
}

void GameManager::OnStart()
{
    _lightTransform->SetRotation(_mmLightTarget->Rotation());
    UIManager::Instance->Init();
    // With a transition controller present, opening the game is left to a later call of
    // SceneTransitionComplete.
    if (!Core::SceneTransitionController::Instance)
        SceneTransitionComplete();
}

void GameManager::SceneTransitionComplete()
{
    if (IsInTutorialLevels()) {
        NextLevel();
        return;
    }
    LevelTransitionController::Instance->HideScreen();
    UIManager::Instance->ChangeState(UIState::Start);
}

void GameManager::OnLevelStarted()
{
    CameraController::Instance->ZoomInRoad();
    BehindCover(&GameManager::NextLevel);
}

// Closing the level comes first, so a delayed ending of the same level cannot pay a second time. A
// failure saves nothing, and the same level is played again.
void GameManager::FinishLevel(bool success, bool withoutTransition)
{
    // Buttons and cheats come here past the level's own endings, which must not follow.
    if (_curLevel)
        _curLevel->Close();

    if (success) {
        AdvanceProgress(1);
        AddCoins(SettingsFacade::Instance()->GetGameSettings().CoinsAddByLevel());
    }

    if (withoutTransition)
        BehindCover(&GameManager::NextLevel);
    else
        UIManager::Instance->ChangeState(success ? UIState::Finish : UIState::Lose);
}

void GameManager::Win()
{
    if (!HasLevelEnded())
        FinishLevel(true, false);
}

void GameManager::Lose()
{
    if (!HasLevelEnded())
        FinishLevel(false, false);
}

void GameManager::UserTriggeredTransitionToNextLevel()
{
    // A win has already advanced the index, so this asks about the level to come. With three
    // tutorials, winning the last makes the index 3 and the menu is possible; losing it leaves 2
    // and the tutorial is repeated.
    const bool toMenu =
        !IsInTutorialLevels() && SettingsFacade::Instance()->GetGameSettings().TransitionToMmOnComplete();
    BehindCover(toMenu ? &GameManager::ReturnToMenu : &GameManager::NextLevel);
}

void GameManager::Restart()
{
    BehindCover(&GameManager::NextLevel);
}

// Starts the level at once, without the cover or the old level's disposal. A negative index is
// ignored.
void GameManager::StartByIndex(int index)
{
    if (index < 0)
        return;
    SavedStateManager::Instance->SetLevelIndex(index);
    StartLevel();
}

void GameManager::MoveToNextLevel()
{
    AdvanceProgress(1);
    BehindCover(&GameManager::NextLevel);
}

void GameManager::MoveToPreviousLevel()
{
    AdvanceProgress(-1);
    BehindCover(&GameManager::NextLevel);
}

void GameManager::AddCurrencyWithUIRefresh(int amount)
{
    AddCoins(amount);
    UICoins::Instance->UpdateText();
    RefreshUpgradeWidget();
}

// Goes to NextLevel without the cover, though a level in play is still disposed first.
void GameManager::ResetSaves()
{
    Preferences::Clear();
    UICoins::Instance->UpdateText();
    NextLevel();
    RefreshUpgradeWidget();
}

bool GameManager::IsInTutorialLevels() const
{
    // With three tutorials, saved indices 0 to 2 count as tutorial levels and 3 is the first that
    // does not.
    return SavedStateManager::Instance->LevelIndex() < std::ssize(_levelsContainer->Tutorials());
}

bool GameManager::HasLevelEnded() const
{
    return _curLevel && _curLevel->HasEnded();
}

// The step runs from ShowScreen's callback, so a caller must not count on it being done on return.
// StartLevel and ReturnToMenu hide the cover again.
void GameManager::BehindCover(void (GameManager::*step)())
{
    LevelTransitionController::Instance->ShowScreen([self = Ref(this), step] { (*self.*step)(); });
}

// A request made during a running disposal is dropped, because that disposal already ends in
// StartLevel, which will use the index saved by then.
void GameManager::NextLevel()
{
    if (!_curLevel)
        StartLevel();
    else if (!_disposal.IsRunning())
        _disposal = _curLevel->Dispose().OnComplete([self = Ref(this)] { self->StartLevel(); });
}

void GameManager::StartLevel()
{
    DestroyLevel();
    _lightTransform->SetRotation(_initLightRotation);
    ShowRoad(false);

    // Without a prefab there is no current level, but the cover still lifts and the UI still
    // enters the action phase.
    if (const Template<Level> level = _levelsContainer->GetLevelPrefab()) {
        _curLevel = level.Instantiate();
        _curLevel->Ended.Subscribe(this, [this] { LevelLeft.Raise(); });
    }

    LevelTransitionController::Instance->HideScreen();
    UIManager::Instance->ChangeState(UIState::ActionPhase);
}

void GameManager::DestroyLevel()
{
    // StartByIndex or ReturnToMenu can come in the middle of a disposal, whose completion would
    // otherwise start another level.
    _disposal.Kill();
    if (!_curLevel)
        return;

    // The object lives to the end of the frame, and must not answer what is meant for its successor.
    _curLevel->Close();
    // A level closed while still in play has just raised this through Ended as well. One that had
    // ended earlier, or was closed by Dispose, gets it again here.
    LevelLeft.Raise();
    _curLevel->Owner().Destroy();
    _curLevel = nullptr;
}

// Reverses what StartLevel set up: the road and bending come back and the light returns to the
// menu's rotation. The level is destroyed directly, without its disposal.
void GameManager::ReturnToMenu()
{
    DestroyLevel();
    CameraController::Instance->Reset();
    CameraController::Instance->ZoomOutRoad();
    LevelTransitionController::Instance->HideScreen();
    ShowRoad(true);
    Juice::Splines::SplineFollowerController::Instance->Move();
    UIManager::Instance->ChangeState(UIState::Start);
    _lightTransform->SetRotation(_mmLightTarget->Rotation());
}
