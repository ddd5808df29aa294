#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Control.h"

#include <string>

namespace Engine {

class Label;

/// One line of text that takes the keyboard from a click until Enter, Escape or a press elsewhere. In data: label.
class InputField final : public Control {
public:
    static void Describe(Type<InputField>& type);

    /// Raised by every change, the player's or the code's.
    Event<const std::string&> ValueChanged;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnLoad() override;
    void Update() override;
    void OnDisable() override;

    bool HasKeyboard() const;
    void ReleaseKeyboard();
    void ShowText();

    Ref<Label> _label;
    std::string _text;
};

/// The field that the player is typing into, if any. The platform offers a keyboard for as long as there is one.
struct KeyboardFocus {
    Ref<InputField> Holder;
};

} // namespace Engine
