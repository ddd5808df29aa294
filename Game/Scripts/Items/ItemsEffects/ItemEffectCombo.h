#pragma once

#include "Game/Scripts/Items/ItemsEffects/TintedItemEffect.h"
#include "Game/Scripts/Localization/LocalizeTextComponent.h"

namespace Game::Scripts::Items {

/// Shows the term in StringParam1.
class ItemEffectCombo final : public TintedItemEffect {
public:
    static void Describe(Engine::Type<ItemEffectCombo>& type);

private:
    void OnPlay(const ItemEffectSpawningDataEntity& request) override;

    Engine::Ref<Localization::LocalizeTextComponent> _label;
};

} // namespace Game::Scripts::Items
