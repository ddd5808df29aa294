#pragma once

#include "Game/Scripts/Characters/Core/CharacterType.h"
#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Core/Math.h"
#include "Engine/Data/Asset.h"

#include <vector>

namespace Game::Scripts::Characters {

struct CharacterSettingsEntity {
    static void Describe(Engine::Type<CharacterSettingsEntity>& type);

    std::vector<Items::ItemId> GetherableItems; ///< Each customer wants one of these, drawn at random.
    int ItemsAmount = 0;
    Characters::CharacterType CharacterType = Characters::CharacterType::Default;
};

/// Customers who fill the queue from the front, in random order.
struct RandomCharacterSettingsEntity : CharacterSettingsEntity {
    static void Describe(Engine::Type<RandomCharacterSettingsEntity>& type);

    int CharactersAmount = 0;
};

/// One customer in a place of its own.
struct PlacedCharacterSettingsEntity : CharacterSettingsEntity {
    static void Describe(Engine::Type<PlacedCharacterSettingsEntity>& type);

    Engine::Vec2Int SpawnCell; ///< Column and row.
};

/// Who queues in a level.
class CharactersSettings final : public Engine::Asset, public IBindable {
public:
    static void Describe(Engine::Type<CharactersSettings>& type);

    std::vector<RandomCharacterSettingsEntity> randomCharactersSettings;
    std::vector<PlacedCharacterSettingsEntity> placedCharactersSettings;
};

} // namespace Game::Scripts::Characters
