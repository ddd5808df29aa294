/*
 * Answers what a kind merges into, from a list of from-to entries that is described to the engine
 * as data.
 */
#include "Game/Scripts/Items/ItemsMerging/ItemsMergingSettings.h"

#include "Engine/Data/Type.h"

#include <algorithm>

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<ItemsMergingSettings> REGISTRATION;

void ItemMergeSettings::Describe(Type<ItemMergeSettings>& type)
{
    type.Field("mergeFrom", &ItemMergeSettings::mergeFrom).Field("mergeTo", &ItemMergeSettings::mergeTo);
}

void ItemsMergingSettings::Describe(Type<ItemsMergingSettings>& type)
{
    type.Field("mergeSettings", &ItemsMergingSettings::_mergeSettings)
        .Field("newItemSpawnPosition", &ItemsMergingSettings::_newItemSpawnPosition);
}

std::optional<ItemId> ItemsMergingSettings::TryMergeItem(ItemId itemId) const
{
    // The first entry wins: with A to B and A to C listed, A becomes B. A kind without an entry
    // gives nullopt.
    const auto entry = std::ranges::find(_mergeSettings, itemId, &ItemMergeSettings::mergeFrom);
    return entry == _mergeSettings.end() ? std::nullopt : std::optional(entry->mergeTo);
}

} // namespace Game::Scripts::Items
