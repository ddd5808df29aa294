/*
 * Turns a level's settings into customers that are set up but not yet placed. Resolve has to come
 * before CreateCharacters, which reads the settings and prototypes fetched there. The customers
 * are made under the inactive root from the constructor, and Dispose destroys that root.
 */
#include "Game/Scripts/Characters/CharactersSpawning/CharactersSpawner.h"

#include "Game/Scripts/Characters/CharactersSpawning/CharactersPrototypes.h"
#include "Game/Scripts/Characters/CharactersSpawning/CharactersSettings.h"
#include "Game/Scripts/Common/Extensions/IEnumerableExtensions.h"
#include "Game/Scripts/Core/InstanceContainer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Characters {

using namespace Engine;

// An entry with an empty list is logged and skipped, so that Random::Pick in CreateCharacter has
// something to draw from.
static bool CheckHasKinds(const CharacterSettingsEntity& settings)
{
    if (settings.GetherableItems.empty())
        Log::Error("Gether items not setuped!");
    return !settings.GetherableItems.empty();
}

CharactersSpawner::CharactersSpawner() : _poolRoot(SceneObject::Create("GameCharactersRoot").GetTransform())
{
    _poolRoot->Owner().SetActive(false);
}

void CharactersSpawner::Resolve(Core::InstanceContainer& container)
{
    _charactersSettings = container.Get<CharactersSettings>();
    _charactersPrototypes = container.Get<CharactersPrototypes>();
}

void CharactersSpawner::Dispose()
{
    if (_poolRoot)
        _poolRoot->Owner().Destroy();
}

std::vector<Ref<GameCharacter>> CharactersSpawner::CreateCharacters()
{
    std::vector<Ref<GameCharacter>> characters;
    for (const RandomCharacterSettingsEntity& settings : _charactersSettings->randomCharactersSettings) {
        if (!CheckHasKinds(settings))
            continue;
        // An amount of zero or less makes nobody.
        for (int count = 0; count < settings.CharactersAmount; ++count)
            characters.emplace_back(CreateCharacter(settings, std::nullopt));
    }
    for (const PlacedCharacterSettingsEntity& settings : _charactersSettings->placedCharactersSettings) {
        if (CheckHasKinds(settings))
            characters.emplace_back(CreateCharacter(settings, settings.SpawnCell));
    }
    // Mixes the entries: with amounts of 3 and 2 and one placed customer, the six come in random
    // order, which then becomes the queue's order.
    Common::Extensions::ShuffleList(characters);
    return characters;
}

GameCharacter& CharactersSpawner::CreateCharacter(const CharacterSettingsEntity& settings, std::optional<Vec2Int> cell)
{
    GameCharacter& character = _charactersPrototypes->GetPrototype(settings.CharacterType).Instantiate(&*_poolRoot);
    // The draw is made per customer, so those of one entry can want different kinds.
    character.Setup(Random::Pick(settings.GetherableItems), settings.ItemsAmount, cell);
    return character;
}

} // namespace Game::Scripts::Characters
