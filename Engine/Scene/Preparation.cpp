/*
 * Gathers planners through Share objects and runs them in stage order.
 */
#include "Engine/Scene/Preparation.h"

#include <algorithm>
#include <map>

namespace Engine::Preparation {

static std::multimap<Stage, Planner>& Planners()
{
    // Local, so that it exists for the first static Share, whichever source file is initialised
    // first.
    static std::multimap<Stage, Planner> planners;
    return planners;
}

Share::Share(Stage stage, Planner planner)
{
    Planners().emplace(stage, planner);
}

std::vector<Piece> Plan()
{
    std::vector<Piece> pieces;
    for (const auto& [stage, planner] : Planners())
        std::ranges::move(planner(), std::back_inserter(pieces));
    return pieces;
}

} // namespace Engine::Preparation
