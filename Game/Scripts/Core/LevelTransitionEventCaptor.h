#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Core {

/// Stands beside the cover's animator, and passes its animation event on.
class LevelTransitionEventCaptor final : public Engine::Component {
public:
    static void Describe(Engine::Type<LevelTransitionEventCaptor>& type);

    Engine::Event<> ShowWithoutLogoCompleteEvent;

    /// The show animation calls this at the moment the screen is fully covered.
    void ShowWithoutLogoComplete() { ShowWithoutLogoCompleteEvent.Raise(); }
};

} // namespace Game::Scripts::Core
