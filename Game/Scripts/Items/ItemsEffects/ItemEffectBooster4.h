#pragma once

#include "Game/Scripts/Items/ItemsEffects/TintedItemEffect.h"

#include "Engine/Tweens/Tween.h"

namespace Game::Scripts::Items {

/// Flies to Destination in FloatParam1 seconds, eased by Ease1, and bursts there.
class ItemEffectBooster4 final : public TintedItemEffect {
public:
    static void Describe(Engine::Type<ItemEffectBooster4>& type);

    void PlayEffect(ItemEffectSpawningDataEntity& request) override;
    void SelfDestroy() override;

private:
    void OnPlay(const ItemEffectSpawningDataEntity& request) override;
    void Tint(Engine::Color color) override;

    Engine::Ref<Engine::ParticleSystem> _onDestroyParticle; ///< Optional.
    float _onDestroyParticleDuration = 0;                   ///< Seconds by which the effect outlives its flight.
    Engine::Tween _flyTweener;
};

} // namespace Game::Scripts::Items
