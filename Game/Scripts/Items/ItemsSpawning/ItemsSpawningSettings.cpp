/*
 * Draws a kind of fruit by weight. GetRandomItemId adds up the weights and draws a number up to
 * that sum, and ItemIdForDraw walks the list until the running sum reaches it.
 */
#include "Game/Scripts/Items/ItemsSpawning/ItemsSpawningSettings.h"

#include "Engine/Core/Random.h"
#include "Engine/Data/Type.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<ItemsSpawningSettings> REGISTRATION;

void ItemSettings::Describe(Type<ItemSettings>& type)
{
    type.Field("itemId", &ItemSettings::itemId).Field("spawnChance", &ItemSettings::spawnChance);
}

void ItemsSpawningSettings::Describe(Type<ItemsSpawningSettings>& type)
{
    type.Field("items", &ItemsSpawningSettings::_items)
        .Field("initialSpawnPoint", &ItemsSpawningSettings::_initialSpawnPoint)
        .Field("minX", &ItemsSpawningSettings::_minX)
        .Field("maxX", &ItemsSpawningSettings::_maxX);
}

ItemId ItemsSpawningSettings::GetRandomItemId() const
{
    if (_items.empty())
        return ItemId::None;

    float total = 0;
    for (const ItemSettings& item : _items)
        total += item.spawnChance;
    return ItemIdForDraw(Random::Range(0.0f, total));
}

ItemId ItemsSpawningSettings::ItemIdForDraw(float draw) const
{
    float sum = 0;
    for (const ItemSettings& item : _items) {
        sum += item.spawnChance;
        // With weights 1 and 3, a draw of 0.5 gives the first kind and 2.5 the second. The total
        // is summed in the same order, so a draw equal to it still finds an entry.
        if (sum >= draw)
            return item.itemId;
    }
    return ItemId::None;
}

} // namespace Game::Scripts::Items
