#pragma once

#include "Engine/Data/BoundEvent.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Game::Scripts::Creatives {

struct HotkeyToAction {
    static void Describe(Engine::Type<HotkeyToAction>& type);

    Engine::Key Key = Engine::Key::None;
    Engine::BoundEvent Action;
};

/// Raises events that the scene binds when their keys go down.
class CustomHotkeys final : public Engine::Component {
public:
    static void Describe(Engine::Type<CustomHotkeys>& type);

private:
    void Update() override;

    std::vector<HotkeyToAction> _actions;
};

} // namespace Game::Scripts::Creatives
