#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Items/ItemsEffects/ItemEffect.h"

#include "Engine/Data/Asset.h"
#include "Engine/Data/Template.h"

#include <vector>

namespace Game::Scripts::Items {

/// The templates of a level's effects.
class ItemsEffectsPrototypes final : public Engine::Asset, public IBindable {
public:
    static void Describe(Engine::Type<ItemsEffectsPrototypes>& type);

    /// Drawn from the templates of this type for this kind, or else from all of this type. Empty when there are none.
    Engine::Template<ItemEffect> GetEffect(ItemId itemId, EffectType effectType) const;

private:
    std::vector<Engine::Template<ItemEffect>> _effects;
};

} // namespace Game::Scripts::Items
