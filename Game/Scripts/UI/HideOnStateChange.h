#pragma once

#include "Game/Scripts/Core/UIState.h"

#include "Engine/Scene/Component.h"

namespace Game::Scripts::UI {

/// Beside a tween-animated element that belongs to no state, such as a window that a button opens: hides it when the
/// UI changes state, so that it is not left open over the next screen.
class HideOnStateChange final : public Engine::Component {
private:
    void OnStart() override;
    void OnStateEntered(UIState state);
};

} // namespace Game::Scripts::UI
