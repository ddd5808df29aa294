#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class ClipPlayer;
}

namespace Game::Scripts::Common {

/// Lets a bound event play the clip of its object's ClipPlayer.
class LegacyAnimationPlayer final : public Engine::Component {
public:
    static void Describe(Engine::Type<LegacyAnimationPlayer>& type);

    void Play();

private:
    void OnCreate() override;

    Engine::Ref<Engine::ClipPlayer> _animation;
};

} // namespace Game::Scripts::Common
