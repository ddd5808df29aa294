/*
 * Keeps the list of effect templates and picks one for a request.
 */
#include "Game/Scripts/Items/ItemsEffects/ItemsEffectsPrototypes.h"

#include "Engine/Core/Random.h"
#include "Engine/Data/Type.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<ItemsEffectsPrototypes> REGISTRATION;

void ItemsEffectsPrototypes::Describe(Type<ItemsEffectsPrototypes>& type)
{
    type.Field("effects", &ItemsEffectsPrototypes::_effects);
}

Template<ItemEffect> ItemsEffectsPrototypes::GetEffect(ItemId itemId, EffectType effectType) const
{
    std::vector<Template<ItemEffect>> ofType;
    std::vector<Template<ItemEffect>> ofTypeAndKind;
    for (const Template<ItemEffect>& effect : _effects) {
        if (effect->effectType != effectType)
            continue;
        ofType.push_back(effect);
        if (effect->itemId == itemId)
            ofTypeAndKind.push_back(effect);
    }
    if (ofType.empty())
        return {};
    // Templates made for the item come first, and the others of that type serve only when it has
    // none. With two Merge templates for one item and three for others, that item draws from its
    // two, while an item without its own draws from all five.
    return Random::Pick(ofTypeAndKind.empty() ? ofType : ofTypeAndKind);
}

} // namespace Game::Scripts::Items
