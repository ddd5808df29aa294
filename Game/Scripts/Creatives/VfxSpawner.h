#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Data/Template.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Creatives {

/// Places an effect on demand, and leaves it to itself.
class VfxSpawner final : public Engine::Component {
public:
    static void Describe(Engine::Type<VfxSpawner>& type);

    void Spawn();

private:
    Engine::Ref<Engine::Transform> _location;
    Engine::Template<Engine::ParticleSystem> _vfx;
};

} // namespace Game::Scripts::Creatives
