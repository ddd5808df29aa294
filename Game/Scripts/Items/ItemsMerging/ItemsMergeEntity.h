#pragma once

#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Game::Scripts::Items {

class GameItem;

/// One merge or upgrade. Its fruit is already frozen and no longer registered.
struct ItemsMergeEntity {
    Engine::Ref<GameItem> FirstItem;  ///< The upper one.
    Engine::Ref<GameItem> SecondItem; ///< The lower one; absent for an upgrade.
    ItemId NewItemId = ItemId::None;
    Engine::Vec3 MergePosition;
};

} // namespace Game::Scripts::Items
