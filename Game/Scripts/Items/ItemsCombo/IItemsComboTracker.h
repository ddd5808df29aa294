#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Core/Math.h"

namespace Game::Scripts::Items {

/// Counts merges that follow each other quickly, and cheers them.
class IItemsComboTracker : public IBindable, public Core::IResolvable, public Core::IDisposable {
public:
    virtual void TrackItemsMerge(ItemId mergedItem, Engine::Vec3 mergePosition) = 0;
};

} // namespace Game::Scripts::Items
