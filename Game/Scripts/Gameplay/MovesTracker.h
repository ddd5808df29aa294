#pragma once

#include "Game/Scripts/Gameplay/LevelCounter.h"

#include "Engine/Core/Event.h"
#include "Engine/Tweens/Tween.h"

#include <functional>

namespace Game::Scripts::UI {
class UIMovesTracker;
class UIWinScreenCoins;
} // namespace Game::Scripts::UI

namespace Game::Scripts::Gameplay {

/// Counts a level's moves down. Only the cheat panel reports moves.
class MovesTracker final : public LevelCounter {
public:
    static inline Engine::Ref<MovesTracker> Instance;

    static void Describe(Engine::Type<MovesTracker>& type);

    MovesTracker() : LevelCounter(/*levelIsOver=*/false) {}

    Engine::Event<> NoMovesLeftEvent;

    int MovesLeft() const { return _movesLeft; }

    void InitForLevel(int moves, bool movesVisible, bool loseConditionReachable);

    /// For a level that uses the other counter.
    void StopAndHide();

    /// Takes the move; whether it was the last is judged when it has finished.
    void MoveStarted();
    void MoveFinished();

    /// One whole move of the current level, if there is one.
    void EmulateMove();

    /// The moves arrive when their pop-up has played.
    void AddMoves();

    // Sequences for the end screens.
    Engine::Tween InitiateVictorySequence();
    Engine::Tween InitiateDefeatSequence(std::function<void()> onComplete);

    /// Flies the moves left into the coin counter one by one, and then reports how many they were.
    Engine::Tween ConvertMovesToCoins(UI::UIWinScreenCoins& uiWinScreenCoins, std::function<void(int)> onComplete);

private:
    void OnCreate() override;
    void OnStart() override;

    void UpdateUnlimitedMoves(bool unlimited);

    void SetMovesLeft(int moves);

    Engine::Ref<UI::UIMovesTracker> _uiMovesTracker;
    int _movesLeft = 0; ///< May go below 0.
};

} // namespace Game::Scripts::Gameplay
