#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Core/Result.h"
#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Core/Event.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

#include <span>
#include <vector>

namespace Game::Scripts::Characters {

class GameCharacter;

/// The customers' side of a match, as the router sees it.
class ICharactersSystem : public IBindable,
                          public Core::IResolvable,
                          public Core::IInitializable,
                          public Core::IDisposable {
public:
    /// Never raised: ReleaseCharacter tells when the last one has gone.
    Engine::Event<> AllCharactersReleased;

    /// Whether somebody in the front row wants this kind, and a picking cell is empty.
    virtual bool CanPickItem(Items::ItemId itemId) const = 0;

    /// Sends that customer on its way to that cell.
    virtual Engine::Task<Core::Result<Engine::Ref<GameCharacter>>>
    TryPickItem(Items::ItemId itemId, Engine::CancellationToken cancellation) = 0;

    /// Those at, or on their way to, a picking cell. Good until one is sent or released.
    virtual std::span<const Engine::Ref<GameCharacter>> GetPickingCharacters() const = 0;

    /// The queue's front row.
    virtual std::vector<Engine::Ref<GameCharacter>> GetReadyToPickCharacters() const = 0;

    /// Lets a served customer walk off, without waiting for it. The value says whether it was the last.
    virtual Engine::Task<Core::Result<bool>> ReleaseCharacter(Engine::Ref<GameCharacter> gameCharacter,
                                                              Engine::CancellationToken cancellation) = 0;
};

} // namespace Game::Scripts::Characters
