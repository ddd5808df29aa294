/*
 * Declares the bridge between a match's services and the level, the booster bar and the game's UI.
 * Calls go outward through the overrides, and the bar's events come in through the private
 * handlers, which raise them again as the interface's events. The relay works only between
 * Initialize and Dispose.
 */
#pragma once

#include "Game/Scripts/Level/ILevelAdapter.h"

class Level;

namespace Game::Scripts::UI::Boosters {
class UIGameBoosters;
}

namespace Game::Scripts::Levels {

/// Relays the booster bar's events, and lets one end of the level through.
class LevelAdapter final : public Engine::Object, public ILevelAdapter {
public:
    /// Without a bar there are no boosters.
    LevelAdapter(Engine::Ref<Level> level, Engine::Ref<UI::Boosters::UIGameBoosters> gameBoosters);

    bool IsInWinLose() const override { return _isInWinLose; }
    Engine::Transform& LevelRoot() const override;
    void SetUiLock(bool lockEnabled) override;
    void Win() override;
    void Lose() override;
    void NotifyBoosterFinished(Boosters::BoosterType boosterType) override;
    void SetUiVisible(bool visible) override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnBoosterUsed(Boosters::BoosterType type, Items::GameItem* item);
    void OnBoosterSelected();
    void OnBoosterReseted();
    void OnBoosterStarted(Boosters::BoosterType type);
    void OnBoosterFinished(Boosters::BoosterType type);

    void EndLevel(void (Level::*end)(), const Engine::Event<>& ended);

    Engine::Ref<Level> _level;
    Engine::Ref<UI::Boosters::UIGameBoosters> _gameBoosters;
    // Set by EndLevel and never cleared, so one adapter serves one play of a level.
    bool _isInWinLose = false;
};

} // namespace Game::Scripts::Levels
