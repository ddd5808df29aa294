#pragma once

#include "Game/Scripts/Core/Lifecycle.h"

#include "Engine/Core/Ref.h"

#include <vector>

namespace Game::Scripts::Characters {

class GameCharacter;

/// Makes a level's customers.
class ICharactersSpawner : public IBindable,
                           public Core::IResolvable,
                           public Core::IInitializable,
                           public Core::IDisposable {
public:
    /// All of them, shuffled, and out of sight until they are placed.
    virtual std::vector<Engine::Ref<GameCharacter>> CreateCharacters() = 0;
};

} // namespace Game::Scripts::Characters
