#pragma once

#include "Game/Scripts/Characters/Core/CharacterType.h"
#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Core/Math.h"
#include "Engine/Data/Asset.h"

#include <vector>

namespace Engine {
class Material;
class Sprite;
} // namespace Engine

namespace Game::Scripts::Items {

struct ItemIdColor {
    static void Describe(Engine::Type<ItemIdColor>& type);

    ItemId itemId = ItemId::None;
    Engine::Color color;
    Engine::AssetRef<Engine::Material> material; ///< Of a customer who wants this kind.
    Engine::AssetRef<Engine::Sprite> sprite;
};

/// What stands for each kind of fruit. The running level publishes its table as Singleton<ItemsColors>.
/// A kind that is not listed is logged as an error, and is black, without sprite or material.
class ItemsColors final : public Engine::Asset {
public:
    static void Describe(Engine::Type<ItemsColors>& type);

    Engine::AssetRef<Engine::Sprite> GetSprite(ItemId itemId) const;
    Engine::Color GetColor(ItemId itemId) const;
    Engine::AssetRef<Engine::Material> GetMaterial(ItemId itemId) const;

    /// Only incognito customers have one.
    Engine::AssetRef<Engine::Material> GetDefaultTypeMaterial(Characters::CharacterType characterType) const;

private:
    const ItemIdColor& EntryOf(ItemId itemId) const;

    std::vector<ItemIdColor> _colors;
    Engine::AssetRef<Engine::Material> _incognitoMaterial;
};

} // namespace Game::Scripts::Items
