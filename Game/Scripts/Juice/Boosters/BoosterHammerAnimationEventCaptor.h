#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Juice::Boosters {

/// Sits on the hammer's animated object, and passes on the moment of impact that its clip announces.
class BoosterHammerAnimationEventCaptor final : public Engine::Component {
public:
    static void Describe(Engine::Type<BoosterHammerAnimationEventCaptor>& type);

    Engine::Event<> OnHammerHitCompleteEvent;

    void OnHammerHitComplete();
};

} // namespace Game::Scripts::Juice::Boosters
