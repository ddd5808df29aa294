#pragma once

#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Game::Scripts::UI::Settings {

class SettingsWindowToggle;

/// The sound and haptic switches, which are saved as they are flipped. The game sounds muffled while it is open.
class SettingsWindow final : public TweenAnimated::TweenAnimatedUIElement {
public:
    static void Describe(Engine::Type<SettingsWindow>& type);

    void Show() override;
    void Hide() override;
    void SwitchHaptic();
    void SwitchSound();

private:
    void OnCreate() override;

    Engine::Ref<SettingsWindowToggle> _hapticToggle;
    Engine::Ref<SettingsWindowToggle> _soundToggle;
    Engine::Color _enabledColor;
    Engine::Color _disabledColor;
};

} // namespace Game::Scripts::UI::Settings
