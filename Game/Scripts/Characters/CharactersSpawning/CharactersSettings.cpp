/*
 * Names the fields of the customer settings, so that an asset can supply who queues in a level.
 * The two derived entries extend the shared description and add one field each: a number of
 * customers or a spawn cell.
 */
#include "Game/Scripts/Characters/CharactersSpawning/CharactersSettings.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Characters {

using namespace Engine;

static const Registration<CharactersSettings> REGISTRATION;

void CharacterSettingsEntity::Describe(Type<CharacterSettingsEntity>& type)
{
    // Data has to use the key in this spelling.
    type.Field("getherableItems", &CharacterSettingsEntity::GetherableItems)
        .Field("itemsAmount", &CharacterSettingsEntity::ItemsAmount)
        .Field("characterType", &CharacterSettingsEntity::CharacterType);
}

void RandomCharacterSettingsEntity::Describe(Type<RandomCharacterSettingsEntity>& type)
{
    // Extends brings in the three shared fields.
    type.Extends<CharacterSettingsEntity>().Field("charactersAmount", &RandomCharacterSettingsEntity::CharactersAmount);
}

void PlacedCharacterSettingsEntity::Describe(Type<PlacedCharacterSettingsEntity>& type)
{
    type.Extends<CharacterSettingsEntity>().Field("spawnCell", &PlacedCharacterSettingsEntity::SpawnCell);
}

void CharactersSettings::Describe(Type<CharactersSettings>& type)
{
    type.Field("randomCharactersSettings", &CharactersSettings::randomCharactersSettings)
        .Field("placedCharactersSettings", &CharactersSettings::placedCharactersSettings);
}

} // namespace Game::Scripts::Characters
