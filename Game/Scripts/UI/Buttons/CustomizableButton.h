#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Pointer.h"

namespace Game::Scripts::UI::Buttons {

/// Turns a press on its object into plain events, while it is enabled.
class CustomizableButton : public Engine::Component, public Engine::IPointerHandler {
public:
    Engine::Event<> PointerDownEvent;
    Engine::Event<> PointerUpEvent;
    Engine::Event<> PointerExitEvent;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

private:
    void RaiseIfEnabled(const Engine::Event<>& event) const;
};

} // namespace Game::Scripts::UI::Buttons
