/*
 * Asks the world's RayCasters what lies under a position, and hands events to the components of
 * one object. Send collects the running handlers before it calls the first, and Deliver turns the
 * action into the matching method call.
 */
#include "Engine/UI/Pointer.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/RayCasters.h"

namespace Engine {

static void Deliver(IPointerHandler& handler, PointerAction action, const PointerEvent& event)
{
    // Without a default, a compiler can warn about an action that has no case.
    switch (action) {
    case PointerAction::Down:
        return handler.OnPointerDown(event);
    case PointerAction::Up:
        return handler.OnPointerUp(event);
    case PointerAction::Click:
        return handler.OnPointerClick(event);
    case PointerAction::Exit:
        return handler.OnPointerExit(event);
    case PointerAction::Drag:
        return handler.OnPointerDrag(event);
    }
}

std::vector<SceneObject*> Pointers::HitsAt(Vec2 screenPosition)
{
    return World::Get<RayCasters>().HitsAt(screenPosition);
}

void Pointers::Send(SceneObject& target, PointerAction action, const PointerEvent& event)
{
    // Chosen beforehand: a button that hides itself must not rob its neighbours of the same click.
    std::vector<IPointerHandler*> handlers;
    for (const auto& component : target.Components()) {
        // IPointerHandler is a base beside Component, so it takes a dynamic cast to find it.
        if (auto* handler = dynamic_cast<IPointerHandler*>(component.get()); handler && component->IsRunning())
            handlers.push_back(handler);
    }
    for (IPointerHandler* handler : handlers)
        Log::Guard([&] { Deliver(*handler, action, event); });
}

} // namespace Engine
