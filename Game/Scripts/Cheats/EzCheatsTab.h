#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Cheats {

/// A page of the cheat panel.
class EzCheatsTab final : public Engine::Component {
public:
    static void Describe(Engine::Type<EzCheatsTab>& type);

    /// Raised when the panel opens on this page, and when it is switched to.
    Engine::Event<> Shown;

    /// The parent of the page's rows.
    Engine::Transform& Container() const { return *_container; }
    void InitiateShow() { Shown.Raise(); }

private:
    Engine::Ref<Engine::Transform> _container;
};

} // namespace Game::Scripts::Cheats
