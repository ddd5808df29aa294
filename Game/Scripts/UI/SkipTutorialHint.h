#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Pointer.h"

class Tutorial;

namespace Game::Scripts::UI::Buttons {

/// A hint that the player touches to go on to the tutorial's next stage.
class SkipTutorialHint final : public Engine::Component, public Engine::IPointerHandler {
public:
    static void Describe(Engine::Type<SkipTutorialHint>& type);

    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    Engine::Ref<Tutorial> _tutorial;
};

} // namespace Game::Scripts::UI::Buttons
