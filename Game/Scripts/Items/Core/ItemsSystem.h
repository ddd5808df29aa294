#pragma once

#include "Game/Scripts/Items/Core/IItemsSystem.h"
#include "Game/Scripts/Items/ItemsMerging/ItemsMergeEntity.h"

#include <memory>
#include <vector>

namespace Game::Scripts::Levels {
class ILevelAdapter;
class ILevelFillingTracker;
} // namespace Game::Scripts::Levels

namespace Game::Scripts::Items {

class DragableItem;
class IDropController;
class IItemsComboTracker;
class IItemsEffectsSpawner;
class IItemsMerger;
class IItemsSpawner;
class ItemsLocation;
class ItemsSettings;
class ItemsSpawningSettings;
struct DropEntity;

/// Keeps one fruit in the player's hand, answers each merge with the merged fruit, and hands fruit to customers.
/// It owns none: it passes them between the pool, the drop controller, the merger and the overflow tracker.
class ItemsSystem final : public Engine::Object,
                          public IItemsSystem,
                          public Core::IResolvable,
                          public Core::IInitializable,
                          public Core::IDisposable {
public:
    Pick PickItem(Engine::Ref<GameItem> gameItem, Engine::Vec2Int cellPosition,
                  Engine::CancellationToken cancellation) override;
    Pick PickItem(Engine::Ref<GameItem> gameItem, Engine::Ref<Engine::Transform> characterItemsSlot,
                  Engine::CancellationToken cancellation) override;
    FieldItems GetPickableFieldItems() const override;
    FieldItems GetAllFieldItems() const override;
    void DestroyItem(GameItem& gameItem) override;
    ItemId UpgradeItem(GameItem& gameItem) override;
    void SetItemsEnabled(bool itemsEnabled) override;
    ItemId NextItem() const override { return _nextItem; }

    void Resolve(Core::InstanceContainer& container) override;
    void Initialize() override;
    void Dispose() override;

private:
    void OnItemDragged(DragableItem& dragged);
    void OnItemDropped(const DropEntity& drop);
    void OnItemsMerged(const ItemsMergeEntity& merge);
    void OnLevelFilled();

    Engine::Task<> SpawnFirstItem();
    Engine::Task<> SpawnNextItem(float xPosition);

    /// Shows a spawned fruit and gives it to the player. False when there is none, or the level has ended.
    Engine::Task<bool> HandToPlayer(Engine::Ref<GameItem> item);
    void SetDropItem(GameItem& item);
    void MoveAim(float xPosition);

    Engine::Task<> ReplaceMergedItems(ItemsMergeEntity merge);
    Pick FlyItem(Engine::Ref<GameItem> item, Engine::Ref<Engine::Transform> target,
                 Engine::CancellationToken cancellation);
    void AddToField(GameItem& item, bool setSoundPlayed);
    void ReturnToPool(GameItem& item);

    std::shared_ptr<Levels::ILevelAdapter> _levelAdapter;
    std::shared_ptr<IDropController> _dropController;
    std::shared_ptr<IItemsMerger> _itemsMerger;
    std::shared_ptr<IItemsSpawner> _itemsSpawner;
    std::shared_ptr<Levels::ILevelFillingTracker> _fillingTracker;
    std::shared_ptr<IItemsComboTracker> _comboTracker;
    std::shared_ptr<IItemsEffectsSpawner> _itemsEffectsSpawner;
    Engine::Ref<ItemsLocation> _itemsLocation;
    std::vector<Engine::Ref<GameItem>> _startItems;
    Engine::Ref<Engine::Transform> _itemAim; ///< Optional.
    std::shared_ptr<ItemsSettings> _itemsSettings;
    std::shared_ptr<ItemsSpawningSettings> _spawningSettings;
    Engine::CancellationSource _lifetimeCancellation;
    ItemId _nextItem = ItemId::None;
    bool _isPickingEnabled = true;
};

} // namespace Game::Scripts::Items
