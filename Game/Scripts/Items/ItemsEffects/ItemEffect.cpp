/*
 * Runs one effect from start to removal. PlayEffect places it, picks its lifetime and sound from
 * the request or from its own template values, and books its own removal. UpdateColor is separate
 * and tints whichever listed parts are present.
 */
#include "Game/Scripts/Items/ItemsEffects/ItemEffect.h"

#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Core/Sound/SoundProfile.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/WorldLabel.h"

#include <cmath>

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<ItemEffect> REGISTRATION;

static Color RoundedTo8Bits(Color color)
{
    // Snaps each channel to a step of 1/255: 0.5 becomes 127.5, rounds to 128 and comes back as
    // about 0.502. Values outside 0 to 1 are clamped first.
    const auto round = [](float channel) { return std::nearbyint(Clamp01(channel) * 255) / 255; };
    return {round(color.R), round(color.G), round(color.B), round(color.A)};
}

template <class Part, class Action>
static void ForEachPresent(const std::vector<Ref<Part>>& parts, Action action)
{
    for (const Ref<Part>& part : parts) {
        // Skips empty slots, so a template may leave gaps in its lists.
        if (part)
            action(*part);
    }
}

void ItemEffect::Describe(Type<ItemEffect>& type)
{
    type.Field("itemId", &ItemEffect::itemId)
        .Field("effectType", &ItemEffect::effectType)
        .Field("effect", &ItemEffect::_effect)
        .Field("selfDestroy", &ItemEffect::_selfDestroy)
        .Field("particleSystems", &ItemEffect::_particleSystems)
        .Field("trailRenderers", &ItemEffect::_trailRenderers)
        .Field("sprites", &ItemEffect::_sprites)
        .Field("texts", &ItemEffect::_texts)
        .Field("effectSound", &ItemEffect::_effectSound)
        .Method("SelfDestroy", &ItemEffect::SelfDestroy);
}

void ItemEffect::PlayEffect(ItemEffectSpawningDataEntity& request)
{
    _effect.Raise();
    GetTransform().SetPosition(request.Position);
    // A template value of 2 stays 2 for a request of 0, and becomes 3 for a request of 3.
    if (request.SelfDestroy > 0)
        _selfDestroy = request.SelfDestroy;
    PlaySound(request.CustomSound ? request.CustomSound : _effectSound);
    // The text must match the method name registered in Describe. That entry points to a virtual
    // method, so a derived class's override is the one that runs.
    CallLater("SelfDestroy", _selfDestroy);
}

void ItemEffect::SelfDestroy()
{
    // Takes the effect out of sight first, whenever the destruction itself is carried out.
    Owner().SetActive(false);
    Owner().Destroy();
}

void ItemEffect::PlaySound(const AssetRef<Core::Sound::SoundProfile>& sound)
{
    if (sound)
        Core::Sound::AudioManager::Instance->Play(Owner(), sound);
}

void ItemEffect::UpdateColor(Color color)
{
    ForEachPresent(_particleSystems, [color](ParticleSystem& particles) {
        // Set before Play, since a start colour is given to particles as they are emitted.
        particles.SetStartColor(color);
        particles.Play();
    });
    ForEachPresent(_trailRenderers, [color](TrailRenderer& trail) {
        trail.SetStartColor(color);
        trail.SetEndColor(color);
    });
    ForEachPresent(_sprites, [color](SpriteRenderer& sprite) { sprite.SetColor(color); });
    // Only the labels get the rounded colour; the other parts take it as it comes.
    ForEachPresent(_texts, [color](WorldLabel& text) { text.SetColor(RoundedTo8Bits(color)); });
}

} // namespace Game::Scripts::Items
