#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Pointer.h"

namespace Game::Scripts::Gameplay {

/// An invisible rectangle above a tutorial's overlay that hands its presses to a button beneath the overlay.
class TutorialCustomTapZoneClickHandler final : public Engine::Component, public Engine::IPointerHandler {
public:
    static void Describe(Engine::Type<TutorialCustomTapZoneClickHandler>& type);

    /// The index is the button's in the UI's click distributor.
    void Initialize(int index) { _propagateToIndex = index; }
    /// Moves over the button.
    void Snap();

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void Propagate(Engine::PointerAction action, const Engine::PointerEvent& event) const;

    int _propagateToIndex = 0;
};

} // namespace Game::Scripts::Gameplay
