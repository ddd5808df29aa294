#pragma once

#include "Game/Scripts/Items/ItemsEffects/ItemEffectSpawningDataEntity.h"

#include "Engine/Core/Ref.h"
#include "Engine/Data/BoundEvent.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
class WorldLabel;
} // namespace Engine

namespace Game::Scripts::Items {

/// A short show with a sound, which removes itself. It lives under the level's root.
class ItemEffect : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemEffect>& type);

    /// The requests that this template serves.
    ItemId itemId = ItemId::None;
    EffectType effectType = EffectType::None;

    virtual void PlayEffect(ItemEffectSpawningDataEntity& request);
    virtual void SelfDestroy();

    void PlaySound(const Engine::AssetRef<Core::Sound::SoundProfile>& sound);

    /// Tints the listed parts, and starts the listed particles again.
    void UpdateColor(Engine::Color color);

private:
    Engine::BoundEvent _effect;
    float _selfDestroy = 0; ///< Seconds.
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
    std::vector<Engine::Ref<Engine::TrailRenderer>> _trailRenderers;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _sprites;
    std::vector<Engine::Ref<Engine::WorldLabel>> _texts;
    Engine::AssetRef<Core::Sound::SoundProfile> _effectSound;
};

} // namespace Game::Scripts::Items
