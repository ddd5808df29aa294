#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Game::Scripts::Cheats {

/// The button that brings up one page of the cheat panel.
class EzCheatsTabSelectorButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<EzCheatsTabSelectorButton>& type);

    void SetText(std::string text);
    Engine::Event<>& OnClick() const;
    /// Changes the highlight only: the button stays visible.
    void SetActive(bool active);

private:
    Engine::Ref<Engine::Image> _bg;
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Button> _button;
    Engine::Color _activeColor;
    Engine::Color _inactiveColor;
};

} // namespace Game::Scripts::Cheats
