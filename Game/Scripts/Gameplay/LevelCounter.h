#pragma once

#include "Engine/Scene/Component.h"

namespace Game::Scripts::Cheats {
class EzCheats;
}

namespace Game::Scripts::Gameplay {

/// What the move counter and the countdown share: whether they count, and what makes them unlimited.
/// Both live as long as the game scene, and each level starts one of them.
class LevelCounter : public Engine::Component {
public:
    /// For the counter that a level does not use.
    void StopAndHide();

protected:
    explicit LevelCounter(bool levelIsOver) : _levelIsOver(levelIsOver) {}

    void StartCounting(bool visible, bool loseConditionReachable);
    void StopCounting() { _levelIsOver = true; }
    bool IsCounting() const { return !_levelIsOver && !IsUnlimited(); }

private:
    virtual void SetViewVisible(bool visible) = 0;
    virtual void SetViewUnlimited(bool unlimited) = 0;

    void OnStart() override;
    void OnDestroy() override;

    bool IsUnlimited() const { return _unlimitedMovesForLevel || _unlimitedMovesFromCheats; }
    void UpdateUnlimitedMoves(bool unlimited);

    bool _unlimitedMovesForLevel = false;
    bool _unlimitedMovesFromCheats = false;
    bool _levelIsOver;
    Engine::Ref<Cheats::EzCheats> _cheats;
};

} // namespace Game::Scripts::Gameplay
