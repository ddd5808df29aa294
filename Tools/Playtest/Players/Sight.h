#pragma once

#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Physics/Collider.h"

#include <map>
#include <set>
#include <vector>

namespace Playtest {

class Match;
using Game::Scripts::Items::ItemId;

/// What a player sees of a match, and knows of its fruit. Positions are in the world's upright plane.
struct Sight {
    struct Fruit {
        ItemId Kind = ItemId::None;
        Engine::Vec2 Center;
    };

    struct Kind {
        float Radius = 0;
        ItemId MergesInto = ItemId::None;
    };

    /// The match must have a fruit in the hand.
    static Sight Of(const Match& match);

    float RadiusOf(ItemId kind) const { return Kinds.at(kind).Radius; }

    std::map<ItemId, Kind> Kinds;
    float Left = 0;
    float Right = 0;
    std::vector<Engine::Outline> Crate; ///< Its floor, walls and fittings.
    Fruit Held;
    std::vector<Fruit> Pile;
    std::set<ItemId> WantedNow;   ///< At the counter, or in the front row.
    std::set<ItemId> WantedLater; ///< Further back, by those who show it.
};

} // namespace Playtest
