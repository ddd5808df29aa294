#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Game::Scripts::UI::Settings {

/// The look of one switch in the settings window. It holds no value of its own.
class SettingsWindowToggle final : public Engine::Component {
public:
    static void Describe(Engine::Type<SettingsWindowToggle>& type);

    Engine::Event<>& OnClick() const;
    void UpdateToggle(bool value);

private:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _back;
    Engine::Color _enabledColor;
    Engine::Color _disabledColor;
    Engine::Ref<Engine::Image> _enabledIcon;  ///< Optional.
    Engine::Ref<Engine::Image> _disabledIcon; ///< Optional.
};

} // namespace Game::Scripts::UI::Settings
