/*
 * Puts the combo's text on the effect's label, and leaves the rest of the show to the tinted base.
 */
#include "Game/Scripts/Items/ItemsEffects/ItemEffectCombo.h"

#include "Game/Scripts/Localization/LocalizeTextComponent.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<ItemEffectCombo> REGISTRATION;

void ItemEffectCombo::Describe(Type<ItemEffectCombo>& type)
{
    type.Extends<TintedItemEffect>().Field("label", &ItemEffectCombo::_label);
}

void ItemEffectCombo::OnPlay(const ItemEffectSpawningDataEntity& request)
{
    // Each template needs its label set, as it is used here without a test.
    _label->UpdateTerm(request.StringParam1, true);
}

} // namespace Game::Scripts::Items
