/*
 * Holds one template for each type of customer and hands it out by reference, so that the spawner
 * can instantiate it.
 */
#pragma once

#include "Game/Scripts/Characters/Core/GameCharacter.h"
#include "Game/Scripts/Core/Lifecycle.h"

#include "Engine/Data/Asset.h"
#include "Engine/Data/Template.h"

namespace Game::Scripts::Characters {

/// The templates of the two types of customer.
class CharactersPrototypes final : public Engine::Asset, public IBindable {
public:
    static void Describe(Engine::Type<CharactersPrototypes>& type);

    // The reference is good only as long as this asset lives.
    const Engine::Template<GameCharacter>& GetPrototype(CharacterType characterType) const;

private:
    Engine::Template<GameCharacter> _defaultCharacter;
    Engine::Template<GameCharacter> _incognitoCharacter;
};

} // namespace Game::Scripts::Characters
