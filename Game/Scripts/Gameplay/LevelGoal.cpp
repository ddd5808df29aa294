/*
 * Describes a goal's data fields and picks the amount that belongs to its type.
 */
#include "Game/Scripts/Gameplay/LevelGoal.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Gameplay {

void LevelGoal::Describe(Engine::Type<LevelGoal>& type)
{
    type.Field("type", &LevelGoal::Type)
        .Field("type1Amount", &LevelGoal::Type1Amount)
        .Field("type2Amount", &LevelGoal::Type2Amount)
        .Field("type3Amount", &LevelGoal::Type3Amount);
}

int LevelGoal::NeededAmount() const
{
    switch (Type) {
    case GoalType::Type1:
        return Type1Amount;
    case GoalType::Type2:
        return Type2Amount;
    // Covers Type3 and also a value outside the enum. A Type2 goal with amounts 5, 8 and 2 needs
    // 8.
    default:
        return Type3Amount;
    }
}

} // namespace Game::Scripts::Gameplay
