#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

class SceneObject;

struct PointerEvent {
    Vec2 Position; ///< Screen pixels.
};

enum class PointerAction { Down, Up, Click, Exit, Drag };

/// For components that answer the primary pointer. A press goes to the nearest object, from the topmost hit upwards,
/// that has a running handler; every handler on that object then gets all events of that press.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

    /// After the up, when the pointer was lifted over the object it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// The pressing pointer has left the object.
    virtual void OnPointerExit(const PointerEvent&) {}

    /// The pressing pointer has moved, wherever it is.
    virtual void OnPointerDrag(const PointerEvent&) {}
};

/// The pointer system, which runs as long as there is a Canvas or a ColliderRayCaster.
namespace Pointers {

/// Every object that the ray casters find at a screen position, topmost first: graphics, then colliders.
std::vector<SceneObject*> HitsAt(Vec2 screenPosition);

/// Hands an event to every running handler on the object.
void Send(SceneObject& target, PointerAction action, const PointerEvent& event);

} // namespace Pointers
} // namespace Engine
