/*
 * Looks up the color, material and sprite of a kind of fruit in a table filled from data. The
 * three getters by kind share EntryOf, which returns a fallback entry instead of failing, so
 * callers need no check for a missing row.
 */
#include "Game/Scripts/Items/Core/ItemsColors.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Data/Type.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Texture.h"

#include <algorithm>

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<ItemsColors> REGISTRATION;

void ItemIdColor::Describe(Type<ItemIdColor>& type)
{
    type.Field("itemId", &ItemIdColor::itemId)
        .Field("color", &ItemIdColor::color)
        .Field("material", &ItemIdColor::material)
        .Field("sprite", &ItemIdColor::sprite);
}

void ItemsColors::Describe(Type<ItemsColors>& type)
{
    type.Field("colors", &ItemsColors::_colors).Field("incognitoMaterial", &ItemsColors::_incognitoMaterial);
}

AssetRef<Sprite> ItemsColors::GetSprite(ItemId itemId) const
{
    return EntryOf(itemId).sprite;
}

Color ItemsColors::GetColor(ItemId itemId) const
{
    return EntryOf(itemId).color;
}

AssetRef<Material> ItemsColors::GetMaterial(ItemId itemId) const
{
    return EntryOf(itemId).material;
}

AssetRef<Material> ItemsColors::GetDefaultTypeMaterial(Characters::CharacterType characterType) const
{
    return characterType == Characters::CharacterType::Incognito ? _incognitoMaterial : nullptr;
}

// Searches from the front, so the first of two rows with the same kind wins.
const ItemIdColor& ItemsColors::EntryOf(ItemId itemId) const
{
    if (const auto entry = std::ranges::find(_colors, itemId, &ItemIdColor::itemId); entry != _colors.end())
        return *entry;

    Log::Error("Failed to get color for item id {}", NameOf(itemId));
    // Static because a reference to it is returned, which must outlive the call.
    static const ItemIdColor MISSING{.color = BLACK};
    return MISSING;
}

} // namespace Game::Scripts::Items
