#pragma once

#include "Game/Scripts/Cheats/TouchCursor.h"

namespace Game::Scripts::Cheats {

/// A hand that is always in view and changes its size while pressed. Its object is active only while it is visible.
class CheatHandCursor final : public TouchCursor {
public:
    static void Describe(Engine::Type<CheatHandCursor>& type);

private:
    void OnCreate() override;
    void OnVisibilitySwitched() override;
    Engine::Tween AnimatePress(bool pressed) override;

    float _pressedScale = 0;
};

} // namespace Game::Scripts::Cheats
