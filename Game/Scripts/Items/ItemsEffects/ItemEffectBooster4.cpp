/*
 * Moves the effect to its destination with a tween and plays a burst on arrival. The lifetime is
 * lengthened before the base class books the removal, which leaves time for the burst.
 */
#include "Game/Scripts/Items/ItemsEffects/ItemEffectBooster4.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<ItemEffectBooster4> REGISTRATION;

void ItemEffectBooster4::Describe(Type<ItemEffectBooster4>& type)
{
    type.Extends<TintedItemEffect>()
        .Field("onDestroyParticle", &ItemEffectBooster4::_onDestroyParticle)
        .Field("onDestroyParticleDuration", &ItemEffectBooster4::_onDestroyParticleDuration);
}

void ItemEffectBooster4::PlayEffect(ItemEffectSpawningDataEntity& request)
{
    // A request of 1.5 seconds with a burst of 0.5 lives for 2. The sum is written into the
    // caller's request, so playing that same object again would add the burst twice.
    request.SelfDestroy += _onDestroyParticleDuration;
    TintedItemEffect::PlayEffect(request);
}

void ItemEffectBooster4::SelfDestroy()
{
    // The callback is dropped before the kill, so ending the tween cannot set off the burst.
    _flyTweener.OnComplete(nullptr).Kill();
    TintedItemEffect::SelfDestroy();
}

void ItemEffectBooster4::OnPlay(const ItemEffectSpawningDataEntity& request)
{
    _flyTweener = Tweens::Move(GetTransform(), request.Destination, request.FloatParam1);
    // The callback holds its own reference to the particles and does not capture the effect
    // itself.
    _flyTweener.Eased(request.Ease1).OnComplete([burst = _onDestroyParticle] {
        if (burst)
            burst->Play();
    });
}

void ItemEffectBooster4::Tint(Color color)
{
    if (_onDestroyParticle)
        _onDestroyParticle->SetStartColor(color);
    TintedItemEffect::Tint(color);
}

} // namespace Game::Scripts::Items
