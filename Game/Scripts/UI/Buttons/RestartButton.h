#pragma once

#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

namespace Game::Scripts::UI {

/// Starts the running level again.
class RestartButton final : public TweenAnimated::TweenAnimatedUIElement {
public:
    static void Describe(Engine::Type<RestartButton>& type);

    void RestartLevel();
};

} // namespace Game::Scripts::UI
