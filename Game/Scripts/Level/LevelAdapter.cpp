/*
 * Carries booster events from the bar to the match, and the match's commands to the level and the
 * UI. From Initialize until Dispose, handlers are subscribed to the bar, and each raises the
 * matching event of this adapter. Without a bar both steps do nothing. Win and Lose go through
 * EndLevel, which keeps one flag for the two.
 */
#include "Game/Scripts/Level/LevelAdapter.h"

#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Items/ItemsDropping/DropPickView.h"
#include "Game/Scripts/UI/Boosters/UIGameBoosters.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Levels {

using namespace Engine;

using Boosters::BoosterType;

LevelAdapter::LevelAdapter(Ref<Level> level, Ref<UI::Boosters::UIGameBoosters> gameBoosters)
    : _level(std::move(level)), _gameBoosters(std::move(gameBoosters))
{
}

void LevelAdapter::Initialize()
{
    if (!_gameBoosters)
        return;

    _gameBoosters->BoosterUsed.Subscribe(this, &LevelAdapter::OnBoosterUsed);
    _gameBoosters->BoosterSelectedEvent.Subscribe(this, &LevelAdapter::OnBoosterSelected);
    _gameBoosters->BoosterReseted.Subscribe(this, &LevelAdapter::OnBoosterReseted);
    _gameBoosters->BoosterStarted.Subscribe(this, &LevelAdapter::OnBoosterStarted);
    _gameBoosters->BoosterFinished.Subscribe(this, &LevelAdapter::OnBoosterFinished);
}

void LevelAdapter::Dispose()
{
    if (!_gameBoosters)
        return;

    // Mirrors Initialize pair by pair: a handler subscribed there needs its line here, or its
    // subscription would outlast Dispose.
    _gameBoosters->BoosterUsed.Unsubscribe(this, &LevelAdapter::OnBoosterUsed);
    _gameBoosters->BoosterSelectedEvent.Unsubscribe(this, &LevelAdapter::OnBoosterSelected);
    _gameBoosters->BoosterReseted.Unsubscribe(this, &LevelAdapter::OnBoosterReseted);
    _gameBoosters->BoosterStarted.Unsubscribe(this, &LevelAdapter::OnBoosterStarted);
    _gameBoosters->BoosterFinished.Unsubscribe(this, &LevelAdapter::OnBoosterFinished);
}

Transform& LevelAdapter::LevelRoot() const
{
    return _level->GetTransform();
}

void LevelAdapter::SetUiLock(bool lockEnabled)
{
    // A cancelled booster unlocks after its level has gone, perhaps with the whole scene.
    if (UIManager::Instance)
        UIManager::Instance->SetUiClickability(!lockEnabled);
}

void LevelAdapter::SetUiVisible(bool visible)
{
    const UIManager& ui = *UIManager::Instance;
    ui.GetDropPickView().SetVisible(visible);
    ui.MergeLine().SetActive(visible);
    ui.BoostersRoot().SetActive(visible);
}

void LevelAdapter::Win()
{
    EndLevel(&Level::Win, LevelWon);
}

void LevelAdapter::Lose()
{
    EndLevel(&Level::Lose, LevelLose);
}

// Shared by Win and Lose, which differ just in the Level method and the event they pass. The
// level's own method runs before listeners hear of the end. Once Win has returned, a later Lose
// stops at the flag and raises nothing.
void LevelAdapter::EndLevel(void (Level::*end)(), const Event<>& ended)
{
    if (_isInWinLose)
        return;

    std::invoke(end, *_level);
    ended.Raise();
    _isInWinLose = true;
    UIManager::Instance->GetDropPickView().SetVisible(false);
}

void LevelAdapter::NotifyBoosterFinished(BoosterType boosterType)
{
    Log::Info("Booster Finished {}", NameOf(boosterType));
    // Nothing is raised here: the bar's own event comes back through OnBoosterFinished, so raising
    // it here as well would reach listeners twice.
    _gameBoosters->NotifyBoosterFinished(boosterType);
}

void LevelAdapter::OnBoosterUsed(BoosterType type, Items::GameItem* item)
{
    BoosterUsed.Raise(type, item);
}

void LevelAdapter::OnBoosterSelected()
{
    // The bar's event carries no type, so the type is read from the bar while the event is being
    // handled.
    BoosterSelected.Raise(_gameBoosters->SelectedBooster);
}

void LevelAdapter::OnBoosterReseted()
{
    BoosterReseted.Raise();
}

void LevelAdapter::OnBoosterStarted(BoosterType type)
{
    BoosterStarted.Raise(type);
}

void LevelAdapter::OnBoosterFinished(BoosterType type)
{
    BoosterFinished.Raise(type);
}

} // namespace Game::Scripts::Levels
