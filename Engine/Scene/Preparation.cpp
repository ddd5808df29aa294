#include "Engine/Scene/Preparation.h"

#include <algorithm>
#include <map>

namespace Engine::Preparation {

static std::multimap<int, Planner>& Planners()
{
    static std::multimap<int, Planner> planners;
    return planners;
}

Share::Share(int order, Planner planner)
{
    Planners().emplace(order, planner);
}

std::vector<Piece> Plan()
{
    std::vector<Piece> pieces;
    for (const auto& [order, planner] : Planners())
        std::ranges::move(planner(), std::back_inserter(pieces));
    return pieces;
}

} // namespace Engine::Preparation
