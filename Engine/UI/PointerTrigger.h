#pragma once

#include "Engine/Data/BoundEvent.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Pointer.h"

namespace Engine {

/// Turns pointer events into plain ones. In data: onDown, onUp.
class PointerTrigger final : public Component, public IPointerHandler {
public:
    static void Describe(Type<PointerTrigger>& type);

    BoundEvent PointerDown;
    BoundEvent PointerUp;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

} // namespace Engine
