#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {
class Button;
class Image;
class Sprite;
} // namespace Engine

class SelectionGroupScrollRect;

/// One button of a strip in which one at a time is selected. A press that travels far drags the strip instead.
class SelectionButton : public Engine::Component {
public:
    static void Describe(Engine::Type<SelectionButton>& type);

    /// Takes all the strip's buttons, which may include this one.
    virtual void Initialize(const std::vector<Engine::Ref<SelectionButton>>& selectionGroupButtons);
    virtual void ApplyInfo(Engine::AssetRef<Engine::Sprite> iconSprite);
    void Select();
    void Deselect();
    /// Grows by the fraction `upscaleValue` of the normal scale.
    void AnimateSelection(float upscaleValue, float pulseDuration);
    void AnimateDeselection(float pulseDuration);

    bool IsSelected() const { return isSelected; }
    bool IsSelectable() const { return isSelectable; }
    /// Both are on its own object, and known from Initialize on.
    Engine::Button& GetButton() const { return *_button; }
    Engine::Image& ButtonImage() const { return *_buttonImage; }

protected:
    void OnCreate() override;
    void Update() override;

    virtual void OnPressed();
    virtual void OnReleased();
    virtual void OnSelected();
    virtual void OnDeselected() {}

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<SelectionGroupScrollRect> _groupScrollRect; ///< May be absent.
    bool isSelected = false;
    bool isSelectable = false;

    std::vector<Engine::Ref<SelectionButton>> _groupOtherButtons;
    float baseScale = 1;
    bool isPressing = false;
    bool isScrollingInitiated = false;
    Engine::Vec2 touchPivot{0};
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _buttonImage;
};
