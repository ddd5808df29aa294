/*
 * Picks the template from which a customer of a given type is made; both templates are filled in
 * from the asset's data through Describe.
 */
#include "Game/Scripts/Characters/CharactersSpawning/CharactersPrototypes.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Characters {

using namespace Engine;

static const Registration<CharactersPrototypes> REGISTRATION;

void CharactersPrototypes::Describe(Type<CharactersPrototypes>& type)
{
    type.Field("defaultCharacter", &CharactersPrototypes::_defaultCharacter)
        .Field("incognitoCharacter", &CharactersPrototypes::_incognitoCharacter);
}

const Template<GameCharacter>& CharactersPrototypes::GetPrototype(CharacterType characterType) const
{
    // Types other than Incognito get the default template.
    return characterType == CharacterType::Incognito ? _incognitoCharacter : _defaultCharacter;
}

} // namespace Game::Scripts::Characters
