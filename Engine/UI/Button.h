#pragma once

#include "Engine/Data/BoundEvent.h"
#include "Engine/UI/Control.h"

namespace Engine {

/// A control that answers a click. In data: onClick.
class Button final : public Control {
public:
    static void Describe(Type<Button>& type);

    BoundEvent Clicked;

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Engine
