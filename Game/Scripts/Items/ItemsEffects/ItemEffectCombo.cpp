#include "Game/Scripts/Items/ItemsEffects/ItemEffectCombo.h"

#include "Game/Scripts/Localization/LocalizeTextComponent.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<ItemEffectCombo> REGISTRATION;

void ItemEffectCombo::Describe(Type<ItemEffectCombo>& type)
{
    type.Extends<TintedItemEffect>().Field("label", &ItemEffectCombo::_label);
}

void ItemEffectCombo::OnPlay(const ItemEffectSpawningDataEntity& request)
{
    _label->UpdateTerm(request.StringParam1, true);
    HideEarlierWords();
}

void ItemEffectCombo::HideEarlierWords()
{
    const Transform* parent = GetTransform().Parent();
    if (!parent)
        return;

    for (const ItemEffectCombo* other : parent->Owner().FindAllInTree<ItemEffectCombo>()) {
        if (other != this)
            other->_label->Owner().SetActive(false);
    }
}

} // namespace Game::Scripts::Items
