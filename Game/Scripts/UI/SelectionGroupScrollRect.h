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
    void StopScrolling() { _isScrolling = false; }
    /// The screen pixels that a press travels before it becomes a drag.
    float ScrollThreshold() const { return _scrollThreshold; }

private:
    void Update() override;

    void ResetContentPosition();
    void UpdateScrollBorders();
    void AddTriggerOnContent();

    Engine::Ref<Engine::UITransform> _content;
    Engine::Ref<Engine::UITransform> _viewport;
    float _scrollThreshold = 0;

    bool _isInitialized = false;
    bool _isScrolling = false;
    float _maxScrollCoordX = 0;   ///< The content's local x at which the left edges meet.
    float _minScrollCoordX = 0;   ///< The content's local x at which the right edges meet.
    float _scrollPivotCoordX = 0; ///< The content's local x when the drag began.
    Engine::Vec2 _touchPivot{0};
};
