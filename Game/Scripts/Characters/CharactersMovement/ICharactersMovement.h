#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Core/Result.h"
#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

#include <span>
#include <vector>

namespace Game::Scripts::Characters {

class GameCharacter;

/// Knows who stands where, and makes every move between cells.
class ICharactersMovement : public IBindable, public Core::IResolvable {
public:
    /// Makes these the queue. Their order decides who goes first.
    virtual void SetupCharacters(std::vector<Engine::Ref<GameCharacter>> characters) = 0;

    /// Whether somebody in the front row wants this kind, and a picking cell is empty.
    virtual bool CanMoveCharacter(Items::ItemId itemId) const = 0;

    /// Starts that customer's walk to that cell, and the closing of the gap. Waits for neither.
    virtual Engine::Task<Core::Result<Engine::Ref<GameCharacter>>>
    TryMoveCharacterToField(Items::ItemId itemId, Engine::CancellationToken cancellation) = 0;

    /// Frees the customer's picking cell at once, walks it to an exit and switches it off there.
    virtual Engine::Task<Core::Result<Core::Unit>> MoveCharacterAway(Engine::Ref<GameCharacter> character,
                                                                     Engine::CancellationToken cancellation) = 0;

    /// Those at, or on their way to, a picking cell. Good until one is sent or released.
    virtual std::span<const Engine::Ref<GameCharacter>> GetFinishedCharacters() const = 0;

    /// The queue's front row.
    virtual std::vector<Engine::Ref<GameCharacter>> GetReadyToMoveCharacters() const = 0;

    /// The queue. Good until somebody is sent.
    virtual std::span<const Engine::Ref<GameCharacter>> GetCharacters() const = 0;
};

} // namespace Game::Scripts::Characters
