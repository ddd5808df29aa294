#pragma once

#include "Game/Scripts/Core/Lifecycle.h"

#include "Engine/Core/Event.h"

#include <span>

namespace Game::Scripts::Items {
class GameItem;
}

namespace Game::Scripts::Levels {

/// Watches for fruit that stays above the finish line, and makes the line warn of it.
class ILevelFillingTracker : public IBindable,
                             public Core::IResolvable,
                             public Core::IInitializable,
                             public Core::IUpdatable,
                             public Core::IDisposable {
public:
    Engine::Event<> LevelFilled;

    virtual void TrackItem(Items::GameItem& item) = 0;
    virtual void UntrackItem(Items::GameItem& item) = 0;

    /// Off at first.
    virtual void SetTrackingEnabled(bool enabled) = 0;

    virtual std::span<const Engine::Ref<Items::GameItem>> TrackedItems() const = 0;
};

} // namespace Game::Scripts::Levels
