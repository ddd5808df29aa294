#pragma once

#include "Engine/UI/Dropdown.h"

namespace Engine {

class UITransform;

/// A dropdown's open list: a canvas of its own above all others, which takes every press until it closes.
class DropdownList final : public Component, public IPointerHandler {
public:
    /// The list's root object. Destroying that closes it.
    static SceneObject& Open(Dropdown& dropdown, const DropdownLook& look);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void BuildPanel(const DropdownLook& look);
    void BuildRows(const DropdownLook& look);

    /// How far the first row is above the panel's top, in canvas units.
    void ScrollTo(float offset);
    float HeightInPanel(Vec2 screenPosition) const;

    Ref<Dropdown> _dropdown;
    Ref<UITransform> _panel;
    Ref<UITransform> _rows;

    Vec2 _pressPosition;
    float _scrollAtPress = 0;
    bool _isScrolling = false;
};

} // namespace Engine
