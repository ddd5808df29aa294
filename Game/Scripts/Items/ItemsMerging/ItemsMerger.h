/*
 * Holds the state behind merging: the registered fruit, stored twice, and the pairs already found
 * not to merge. ProcessItem adds a fruit to the map and the vector, and ResetItem takes it out of
 * both and drops its pairs, so code that registers or removes fruit has to keep them in step.
 */
#pragma once

#include "Game/Scripts/Items/ItemsMerging/IItemsMerger.h"

#include <array>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace Game::Scripts::Items {

class ItemsMergingSettings;

/// Examines each touching pair once: it merges, or is remembered until one of the two leaves.
class ItemsMerger final : public Engine::Object, public IItemsMerger {
public:
    void ProcessItem(GameItem* gameItem, bool setSoundPlayed) override;
    void RemoveItem(GameItem& gameItem) override;
    bool TryPickItem(GameItem& gameItem) override;
    std::optional<ItemId> TryUpgradeItem(GameItem& gameItem) override;
    std::span<const Engine::Ref<MergeableItem>> GetMergeableItems() const override { return _itemsInOrder; }

    void Resolve(Core::InstanceContainer& container) override;
    void Initialize() override {}
    void Dispose() override;

private:
    struct ProcessedCollision {
        std::array<int, 2> MergedItems; ///< Instance ids, the smaller first.

        // Gives std::set its ordering; the ids are compared in turn, so equal pairs count once.
        auto operator<=>(const ProcessedCollision&) const = default;
    };

    void OnItemCollided(GameItem& firstItem, int secondId);
    bool TryMergeItems(MergeableItem& hitItem, MergeableItem& wasHitItem);
    void ResetItem(MergeableItem& item);
    MergeableItem* FindRegistered(int instanceId) const;

    std::shared_ptr<ItemsMergingSettings> _settings;
    std::unordered_map<int, Engine::Ref<MergeableItem>> _itemsMap; ///< By instance id; never walked.
    // Kept beside the map because an unordered map has no dependable order to walk in.
    std::vector<Engine::Ref<MergeableItem>> _itemsInOrder;
    std::set<ProcessedCollision> _processedCollisions;
};

} // namespace Game::Scripts::Items
