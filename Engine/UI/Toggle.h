#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Control.h"

namespace Engine {

/// A switch that a click flips. In data: isOn, checkMark (a graphic that is enabled while it is on).
class Toggle final : public Control {
public:
    static void Describe(Type<Toggle>& type);

    /// Raised by every change, the player's or the code's.
    Event<bool> ValueChanged;

    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnLoad() override;
    void ShowValue();

    bool _isOn = false;
    Ref<Graphic> _checkMark;
};

} // namespace Engine
