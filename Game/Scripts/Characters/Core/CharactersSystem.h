/*
 * Gives one entry point for customers: ask whether a kind can be picked, send a customer for it,
 * and release that customer afterwards. Resolve and then Initialize have to run before these
 * calls.
 */
#pragma once

#include "Game/Scripts/Characters/Core/ICharactersSystem.h"

#include <memory>

namespace Game::Scripts::Characters {

class ICharactersMovement;
class ICharactersSpawner;

/// Has the spawner make the level's customers, and leaves them to the movement from then on.
class CharactersSystem final : public Engine::Object, public ICharactersSystem {
public:
    bool CanPickItem(Items::ItemId itemId) const override;
    Engine::Task<Core::Result<Engine::Ref<GameCharacter>>> TryPickItem(Items::ItemId itemId,
                                                                       Engine::CancellationToken cancellation) override;
    // A view of the movement's own list, so sending or releasing a customer can invalidate it.
    std::span<const Engine::Ref<GameCharacter>> GetPickingCharacters() const override;
    std::vector<Engine::Ref<GameCharacter>> GetReadyToPickCharacters() const override;
    // The value is true when nobody is left in the queue or at the picking cells.
    Engine::Task<Core::Result<bool>> ReleaseCharacter(Engine::Ref<GameCharacter> gameCharacter,
                                                      Engine::CancellationToken cancellation) override;

    void Resolve(Core::InstanceContainer& container) override;
    void Initialize() override;
    void Dispose() override {}

private:
    std::shared_ptr<ICharactersSpawner> _charactersSpawner;
    std::shared_ptr<ICharactersMovement> _charactersMovement;
};

} // namespace Game::Scripts::Characters
