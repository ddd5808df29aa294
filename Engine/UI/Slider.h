#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Control.h"

namespace Engine {

class Image;
class UITransform;

/// A value within a range, shown from left to right.
/// In data: value, min (0), max (1), fill (an Image in Filled mode), handle (a UITransform, anchored at the value).
class Slider final : public Control {
public:
    static void Describe(Type<Slider>& type);

    /// Raised by every change, the player's or the code's.
    Event<float> ValueChanged;

    float Value() const { return _value; }

    /// Clamped to the range.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;

private:
    void OnLoad() override;
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Ref<Image> _fill;
    Ref<UITransform> _handle;
};

} // namespace Engine
