#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Core/Math.h"
#include "Engine/Data/Asset.h"

#include <vector>

namespace Game::Scripts::Items {

struct ItemSettings {
    static void Describe(Engine::Type<ItemSettings>& type);

    ItemId itemId = ItemId::None;
    float spawnChance = 0; ///< A weight: the chances need not add up to 1.
};

/// Which fruit the player gets, where it appears, and how far it may be moved.
class ItemsSpawningSettings final : public Engine::Asset, public IBindable {
public:
    static void Describe(Engine::Type<ItemsSpawningSettings>& type);

    Engine::Vec3 GetSpawnPoint() const { return _initialSpawnPoint; }
    float GetMinX() const { return _minX; }
    float GetMaxX() const { return _maxX; }

    /// A weighted draw. None when no kind is listed.
    ItemId GetRandomItemId() const;

    /// The kind that a draw between 0 and the sum of the weights selects.
    ItemId ItemIdForDraw(float draw) const;

private:
    std::vector<ItemSettings> _items;
    Engine::Vec3 _initialSpawnPoint; ///< In the world, like the bounds.
    float _minX = 0;
    float _maxX = 0;
};

} // namespace Game::Scripts::Items
