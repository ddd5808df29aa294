#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Control.h"

#include <string>

namespace Engine {

/// One line of text that takes the keyboard from a click until Enter, Escape or a press elsewhere. In data: label.
class InputField final : public Control {
public:
    static void Describe(Type<InputField>& type);

    /// Raised by every change, the player's or the code's.
    Event<const std::string&> ValueChanged;

    const std::string& Text() const;
    void SetText(std::string text);

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Engine
