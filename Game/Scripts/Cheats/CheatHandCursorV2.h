#pragma once

#include "Game/Scripts/Cheats/TouchCursor.h"

namespace Engine {
class UIGroup;
}

namespace Game::Scripts::Cheats {

/// A hand that fades in while pressed, by the group on its own object.
class CheatHandCursorV2 final : public TouchCursor {
private:
    void OnCreate() override;
    void OnVisibilitySwitched() override;
    Engine::Tween AnimatePress(bool pressed) override;

    Engine::Ref<Engine::UIGroup> _cg;
};

} // namespace Game::Scripts::Cheats
