#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class ClipPlayer;
}

namespace Game::Scripts::Juice {

/// Shows a sprite at a target after a delay, and keeps it turned to the camera.
class Emoji final : public Engine::Component {
public:
    static void Describe(Engine::Type<Emoji>& type);

    /// Appears where the target is now, and does not follow it.
    void Play();

private:
    void OnCreate() override;
    void Update() override;

    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::SceneObject> _sprite;
    float _timeToEnableAfterStart = -1; ///< Seconds; 0 or less never plays.
    Engine::Ref<Engine::ClipPlayer> _animation;
};

} // namespace Game::Scripts::Juice
