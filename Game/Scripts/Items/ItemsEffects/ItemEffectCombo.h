/*
 * Declares the effect that the combo tracker's requests are meant for, with the text travelling in
 * the request.
 */
#pragma once

#include "Game/Scripts/Items/ItemsEffects/TintedItemEffect.h"

namespace Game::Scripts::Systems::Localization {
class LocalizeTextComponent;
}

namespace Game::Scripts::Items {

/// Shows the term in StringParam1.
class ItemEffectCombo final : public TintedItemEffect {
public:
    static void Describe(Engine::Type<ItemEffectCombo>& type);

private:
    void OnPlay(const ItemEffectSpawningDataEntity& request) override;

    // Takes a term to look up, not finished text.
    Engine::Ref<Systems::Localization::LocalizeTextComponent> _label;
};

} // namespace Game::Scripts::Items
