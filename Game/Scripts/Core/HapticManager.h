#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Haptics/Haptics.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Core {

/// The one way in which the game vibrates the device. One lives in the game scene.
class HapticManager final : public Engine::Component {
public:
    static inline Engine::Ref<HapticManager> Instance;

    static void Describe(Engine::Type<HapticManager>& type);

    /// Does nothing while the player has haptics switched off.
    void Play(Engine::HapticPulse type);

private:
    void OnCreate() override;
};

} // namespace Game::Scripts::Core
