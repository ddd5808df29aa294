#pragma once

#include "Engine/Data/Asset.h"

namespace Game::Scripts::Gameplay {

enum class GoalType { Type1, Type2, Type3 };

/// Something to do a number of times. Goals are told apart by their address in the level's list.
struct LevelGoal {
    static void Describe(Engine::Type<LevelGoal>& type);

    /// The amount of the goal's own type.
    int NeededAmount() const;

    GoalType Type = GoalType::Type1;
    int Type1Amount = 0;
    int Type2Amount = 0;
    int Type3Amount = 0;
};

} // namespace Game::Scripts::Gameplay
