#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class UITransform;
}

/// Lets a strip of selection buttons be dragged sideways within its viewport.
class SelectionGroupScrollRect final : public Engine::Component {
public:
    static void Describe(Engine::Type<SelectionGroupScrollRect>& type);

    /// Only the first call does anything.
    void Initialize();
    void StartScrolling();
    void StopScrolling() { isScrolling = false; }
    /// The screen pixels that a press travels before it becomes a drag.
    float ScrollThreshold() const { return scrollThreshold; }

private:
    void Update() override;

    void ResetContentPosition();
    void UpdateScrollBorders();
    void AddTriggerOnContent();

    Engine::Ref<Engine::UITransform> content;
    Engine::Ref<Engine::UITransform> viewport;
    float scrollThreshold = 0;

    bool isInitialized = false;
    bool isScrolling = false;
    float maxScrollCoordX = 0;   ///< The content's local x at which the left edges meet.
    float minScrollCoordX = 0;   ///< The content's local x at which the right edges meet.
    float scrollPivotCoordX = 0; ///< The content's local x when the drag began.
    Engine::Vec2 touchPivot{0};
};
