#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Core/Result.h"
#include "Game/Scripts/Items/Core/FieldItems.h"
#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class Transform;
}

namespace Game::Scripts::Items {

/// The fruit's side of a match, as the router and the boosters see it.
class IItemsSystem : public IBindable {
public:
    using Pick = Engine::Task<Core::Result<Core::Unit>>;

    Engine::Event<> LevelFilled;

    /// A fruit was merged, upgraded or destroyed. Its object will come back as another one.
    Engine::Event<const GameItem&> ItemRemoved;

    /// Takes a fruit off the field and flies it to the waiting place with this grid position.
    virtual Pick PickItem(Engine::Ref<GameItem> gameItem, Engine::Vec2Int cellPosition,
                          Engine::CancellationToken cancellation) = 0;

    /// Takes a fruit off the field and flies it into a customer's hands.
    virtual Pick PickItem(Engine::Ref<GameItem> gameItem, Engine::Ref<Engine::Transform> characterItemsSlot,
                          Engine::CancellationToken cancellation) = 0;

    /// The fruit that lies low enough for customers; none while items are switched off.
    virtual FieldItems GetPickableFieldItems() const = 0;
    virtual FieldItems GetAllFieldItems() const = 0;

    /// Puts a fruit back into the pool. Passes over one that is not on the field.
    virtual void DestroyItem(GameItem& gameItem) = 0;

    /// Starts turning a fruit into the next kind, and gives that kind, or None when there is none.
    virtual ItemId UpgradeItem(GameItem& gameItem) = 0;

    /// Switches dropping and picking together.
    virtual void SetItemsEnabled(bool itemsEnabled) = 0;

    /// The kind in the preview.
    virtual ItemId NextItem() const = 0;
};

} // namespace Game::Scripts::Items
