#pragma once

#include "Game/Scripts/Items/ItemsPool/IItemsPool.h"

#include "Engine/Core/Object.h"

#include <memory>

namespace Engine {
class Transform;
}

namespace Game::Scripts::Items {

class ItemsPrototypes;
class ItemsSettings;

/// Keeps its fruit under an inactive root object of its own, which goes with the level.
class ItemsPool final : public Engine::Object,
                        public IItemsPool,
                        public Core::IInitializable,
                        public Core::IResolvable,
                        public Core::IDisposable {
public:
    static constexpr int POOL_SIZE = 10; ///< Made of each template when the level starts.

    ItemsPool();

    GameItem* GetItem(ItemId itemId) override;
    void ReleaseItem(GameItem& gameItem) override;
    void ForceReleaseItem(const Engine::Ref<GameItem>& gameItem) override;
    void DestroyAll() override;
    const Stock& PooledItems() const override { return _itemsPool; }

    void Initialize() override;
    void Resolve(Core::InstanceContainer& container) override;
    void Dispose() override;

private:
    GameItem* CreateItem(ItemId itemId);

    Engine::Ref<Engine::Transform> _poolRoot;
    Stock _itemsPool;
    std::shared_ptr<ItemsPrototypes> _prototypes;
    std::shared_ptr<ItemsSettings> _itemsSettings;
};

} // namespace Game::Scripts::Items
