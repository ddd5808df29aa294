#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Cheats {
class EzCheats;
}

namespace Game::Scripts::Gameplay {

/// What the move counter and the countdown share: whether they count, and what makes them unlimited.
/// Both live as long as the game scene, and each level starts one of them.
class LevelCounter : public Engine::Component {
protected:
    explicit LevelCounter(bool levelIsOver) : _levelIsOver(levelIsOver) {}

    void StartCounting(bool loseConditionReachable);
    void StopCounting() { _levelIsOver = true; }
    bool IsCounting() const { return !_levelIsOver && !IsUnlimited(); }

    bool IsUnlimited() const { return _unlimitedMovesForLevel || _unlimitedMovesFromCheats; }
    void SetUnlimitedFromCheats(bool unlimited) { _unlimitedMovesFromCheats = unlimited; }

    /// Reports the cheat panel's unlimited switch now and whenever it changes. Does nothing without a panel.
    void FollowCheats(const std::function<void(bool)>& handler);

private:
    void OnDestroy() override;

    bool _unlimitedMovesForLevel = false;
    bool _unlimitedMovesFromCheats = false;
    bool _levelIsOver;
    Engine::Ref<Cheats::EzCheats> _cheats;
    Engine::Subscription _cheatsSubscription{};
};

} // namespace Game::Scripts::Gameplay
