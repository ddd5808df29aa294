#pragma once

#include "Game/Scripts/Core/Lifecycle.h"

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Game::Scripts::PlayerInput {

/// The player's finger over the field. Positions are screen pixels, with z = 0.
class IPlayerInputHandler : public IBindable, public Core::IUpdatable, public Core::IDisposable {
public:
    Engine::Event<Engine::Vec3> InputStarted;

    /// Carries the position of the last start or drag, not that of the release.
    Engine::Event<Engine::Vec3> InputEnded;
    Engine::Event<Engine::Vec3> InputDrag;

    /// Gates new starts only: an input that has started still drags and ends.
    virtual void SetInputEnabled(bool inputEnabled) = 0;
};

} // namespace Game::Scripts::PlayerInput
