/*
 * Joins spawning and movement behind one interface. Initialize passes the spawner's customers to
 * the movement, which holds the queue and answers the later calls; nothing is stored here but the
 * two services from Resolve.
 */
#include "Game/Scripts/Characters/Core/CharactersSystem.h"

#include "Game/Scripts/Characters/CharactersMovement/ICharactersMovement.h"
#include "Game/Scripts/Characters/CharactersSpawning/ICharactersSpawner.h"
#include "Game/Scripts/Characters/Core/GameCharacter.h"
#include "Game/Scripts/Core/InstanceContainer.h"

namespace Game::Scripts::Characters {

using namespace Engine;

using Core::Result;

void CharactersSystem::Resolve(Core::InstanceContainer& container)
{
    _charactersSpawner = container.Get<ICharactersSpawner>();
    _charactersMovement = container.Get<ICharactersMovement>();
}

// The movement has to be resolved by now as well, because it checks the customers against its
// cells.
void CharactersSystem::Initialize()
{
    _charactersMovement->SetupCharacters(_charactersSpawner->CreateCharacters());
}

bool CharactersSystem::CanPickItem(Items::ItemId itemId) const
{
    return _charactersMovement->CanMoveCharacter(itemId);
}

Task<Result<Ref<GameCharacter>>> CharactersSystem::TryPickItem(Items::ItemId itemId, CancellationToken cancellation)
{
    using Outcome = Result<Ref<GameCharacter>>;

    const Outcome sent = co_await _charactersMovement->TryMoveCharacterToField(itemId, cancellation);
    if (cancellation.IsCancelled())
        co_return Outcome::Cancelled();
    // A success without a customer becomes an error, so callers need no null check on a success.
    if (sent.IsValue() && !sent.Value())
        co_return Outcome::FromError("Value is null!");
    co_return sent;
}

std::span<const Ref<GameCharacter>> CharactersSystem::GetPickingCharacters() const
{
    return _charactersMovement->GetFinishedCharacters();
}

std::vector<Ref<GameCharacter>> CharactersSystem::GetReadyToPickCharacters() const
{
    return _charactersMovement->GetReadyToMoveCharacters();
}

Task<Result<bool>> CharactersSystem::ReleaseCharacter(Ref<GameCharacter> gameCharacter, CancellationToken cancellation)
{
    // The walk is not awaited. MoveCharacterAway takes the customer off the finishing list before
    // its first wait, so releasing the last one gives true while it is still walking off.
    _charactersMovement->MoveCharacterAway(gameCharacter, cancellation).Forget();
    if (cancellation.IsCancelled())
        co_return Result<bool>::Cancelled();
    co_return Result<bool>::FromValue(_charactersMovement->GetCharacters().empty() && GetPickingCharacters().empty());
}

} // namespace Game::Scripts::Characters
