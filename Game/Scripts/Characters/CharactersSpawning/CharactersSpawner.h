/*
 * Declares the spawner that makes a level's customers on request; settings and prototypes arrive
 * through Resolve, while the root exists from construction on.
 */
#pragma once

#include "Game/Scripts/Characters/CharactersSpawning/ICharactersSpawner.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <memory>
#include <optional>

namespace Engine {
class Transform;
}

namespace Game::Scripts::Characters {

class CharactersPrototypes;
class CharactersSettings;
struct CharacterSettingsEntity;

/// Makes customers under an inactive root object of its own, which goes with the level.
class CharactersSpawner final : public Engine::Object, public ICharactersSpawner {
public:
    CharactersSpawner();

    std::vector<Engine::Ref<GameCharacter>> CreateCharacters() override;

    void Resolve(Core::InstanceContainer& container) override;
    // Nothing to do here, as the customers are made when CreateCharacters is called.
    void Initialize() override {}
    void Dispose() override;

private:
    // Without a cell, the customer is left for the movement to put in a row.
    GameCharacter& CreateCharacter(const CharacterSettingsEntity& settings, std::optional<Engine::Vec2Int> cell);

    Engine::Ref<Engine::Transform> _poolRoot;
    std::shared_ptr<CharactersSettings> _charactersSettings;
    std::shared_ptr<CharactersPrototypes> _charactersPrototypes;
};

} // namespace Game::Scripts::Characters
