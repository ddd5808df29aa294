#pragma once

#include "Game/Scripts/Core/Lifecycle.h"

#include "Engine/Core/Event.h"

namespace Game::Scripts::Items {

class DragableItem;
class GameItem;

/// One release.
struct DropEntity {
    Engine::Ref<GameItem> Item;
    float XPosition = 0;     ///< In the world.
    bool WasDragged = false; ///< False for a tap.
};

/// The player's hand: moves the held fruit with the finger, and lets it fall when the finger lifts.
class IDropController : public IBindable {
public:
    Engine::Event<const DropEntity&> ItemDropped;
    Engine::Event<DragableItem&> ItemDragged;

    virtual void SetDropItem(GameItem& gameItem) = 0;
    virtual void SetCurrentItemVisible(bool visible) = 0;
    virtual void SetDroppingEnabled(bool enabled) = 0;

    virtual bool IsDroppingEnabled() const = 0;

    /// Null between a release and the next fruit.
    virtual GameItem* HeldItem() const = 0;
};

} // namespace Game::Scripts::Items
