/*
 * Plays an effect in a fixed order: the base effect first, then the OnPlay hook, then the tint, if
 * setColor is on.
 */
#include "Game/Scripts/Items/ItemsEffects/TintedItemEffect.h"

#include "Game/Scripts/Core/Singleton.h"
#include "Game/Scripts/Items/Core/ItemsColors.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<ItemEffectMerge> MERGE_REGISTRATION;
static const Registration<ItemEffectBooster2> BOOSTER_2_REGISTRATION;
static const Registration<ItemEffectBooster3> BOOSTER_3_REGISTRATION;

void TintedItemEffect::Describe(Type<TintedItemEffect>& type)
{
    type.Extends<ItemEffect>().Field("setColor", &TintedItemEffect::_setColor);
}

void TintedItemEffect::PlayEffect(ItemEffectSpawningDataEntity& request)
{
    ItemEffect::PlayEffect(request);
    OnPlay(request);
    // The colours are looked up only when tinting is on, so an untinted effect does not depend on
    // them.
    if (_setColor)
        Tint(Core::Singleton<ItemsColors>::Instance()->GetColor(request.ItemId));
}

} // namespace Game::Scripts::Items
