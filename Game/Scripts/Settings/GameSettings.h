#pragma once

#include "Engine/Data/Asset.h"

namespace Game::Scripts::Settings {

/// Rewards and the flow between levels.
class GameSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Type<GameSettings>& type);

    int CoinsAddByLevel() const { return _coinsAddByLevel; }

    /// Seconds.
    int ExtraTimePerBoost() const { return _extraTimePerBoost; }
    int ExtraMovesPerBoost() const { return _extraMovesPerBoost; }

    /// Whether a win past the tutorial levels leads to the main menu instead of the next level.
    bool TransitionToMmOnComplete() const { return _transitionToMmOnComplete; }

private:
    int _coinsAddByLevel = 15;
    int _extraTimePerBoost = 30;
    int _extraMovesPerBoost = 5;
    bool _transitionToMmOnComplete = true;
};

} // namespace Game::Scripts::Settings
