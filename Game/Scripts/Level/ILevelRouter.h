#pragma once

#include "Game/Scripts/Core/Lifecycle.h"

#include <unordered_map>

namespace Game::Scripts::Levels {

/// Conducts a match. Nobody calls it: it listens, and looks at the field every frame.
class ILevelRouter : public IBindable,
                     public Core::IResolvable,
                     public Core::IInitializable,
                     public Core::IUpdatable,
                     public Core::IDisposable {
public:
    /// Which fruit is meant for which customer, by instance id; 0 while the customer is being chosen.
    virtual const std::unordered_map<int, int>& Reservations() const = 0;
};

} // namespace Game::Scripts::Levels
