#pragma once

#include "Game/Scripts/Gameplay/LevelCounter.h"

#include "Engine/Core/Event.h"

namespace Game::Scripts::UI {
class UITimer;
}

namespace Game::Scripts::Gameplay {

/// Counts a level's seconds of game time down. It stands still until the first timed level.
class GameTimer final : public LevelCounter {
public:
    static inline Engine::Ref<GameTimer> Instance;

    static void Describe(Engine::Type<GameTimer>& type);

    GameTimer() : LevelCounter(/*levelIsOver=*/true) {}

    Engine::Event<> NoTimeLeftEvent;

    float SecondsLeft() const { return _secondsLeft; }

    void InitForLevel(int seconds, bool timeVisible, bool loseConditionReachable);

    /// For a level that uses the other counter.
    void StopAndHide();

    void StopTimer() { StopCounting(); }

    /// The time arrives when its pop-up has played. A stopped countdown stays stopped.
    void AddTime();

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void UpdateUnlimitedTime(bool unlimited);

    void SetSecondsLeft(float seconds);

    Engine::Ref<UI::UITimer> _uiMovesTracker;
    float _secondsLeft = 0;
};

} // namespace Game::Scripts::Gameplay
