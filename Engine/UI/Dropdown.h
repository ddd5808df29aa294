#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Control.h"
#include "Engine/UI/DropdownLook.h"

#include <string>
#include <vector>

namespace Engine {

class Label;

/// A choice among texts. A click opens their list over all other UI; dragging scrolls it, a tap on an option chooses
/// that, and a tap elsewhere closes it. In data: caption (the Label of the choice), list (a DropdownLook).
class Dropdown final : public Control {
public:
    static void Describe(Type<Dropdown>& type);

    /// Raised by every change, the player's or the code's.
    Event<int> ValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void AddOption(std::string text);
    void ClearOptions();

    /// The chosen option's index; 0 when there are none.
    int Value() const { return _value; }

    /// Clamped to the options.
    void SetValue(int index);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void CloseList();
    void ShowValue();

    Ref<Label> _caption;
    DropdownLook _list;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<SceneObject> _openList;
};

} // namespace Engine
