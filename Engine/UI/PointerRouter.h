#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/System.h"
#include "Engine/UI/Pointer.h"

namespace Engine {

/// Follows the primary pointer from press to release, and sends its events to the object that it pressed.
class PointerRouter final : public System {
public:
    static constexpr Phase PHASE = Phase::Pointers;

    void Step() override;

private:
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release(bool mayClick);

    Ref<SceneObject> _pressed;
    PointerEvent _event;
    bool _isOverPressed = false;
};

} // namespace Engine
