#pragma once

#include "Game/Scripts/Items/ItemsEffects/ItemEffect.h"

namespace Game::Scripts::Items {

/// An effect that can take on the colour of the request's fruit.
class TintedItemEffect : public ItemEffect {
public:
    static void Describe(Engine::Type<TintedItemEffect>& type);

    void PlayEffect(ItemEffectSpawningDataEntity& request) override;

protected:
    /// What a kind of effect adds once it plays, before it is tinted.
    virtual void OnPlay(const ItemEffectSpawningDataEntity&) {}
    virtual void Tint(Engine::Color color) { UpdateColor(color); }

private:
    bool _setColor = false;
};

class ItemEffectMerge final : public TintedItemEffect {};
class ItemEffectBooster2 final : public TintedItemEffect {};
class ItemEffectBooster3 final : public TintedItemEffect {};

} // namespace Game::Scripts::Items
