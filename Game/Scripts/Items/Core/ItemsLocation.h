#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Game::Scripts::Items {

/// Where a fruit waits for the customer that it has called.
struct ItemCell {
    static void Describe(Engine::Type<ItemCell>& type);

    Engine::Ref<Engine::Transform> Target;
    Engine::Vec2Int Position; ///< That of the customers' picking cell which it serves.
    bool IsFree = true;
};

/// The waiting places on a level's counter.
class ItemsLocation final : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemsLocation>& type);

    std::vector<ItemCell> ItemPickLocations;
};

} // namespace Game::Scripts::Items
