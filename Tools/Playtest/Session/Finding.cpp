/*
 * Answers where a finger can touch an object and which buttons would respond, by walking up the
 * hierarchy and asking the UI what a press would hit.
 */
#include "Tools/Playtest/Session/Finding.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/UI/Button.h"

namespace Playtest {

using namespace Engine;

template <class Predicate>
static bool AnyAtOrAbove(const SceneObject& object, Predicate holds)
{
    // Starts at the object itself, so a match there counts as well as one on a parent.
    for (const Transform* above = &object.GetTransform(); above; above = above->Parent()) {
        if (holds(above->Owner()))
            return true;
    }
    return false;
}

bool IsAtOrBelow(const SceneObject& object, std::string_view name)
{
    return AnyAtOrAbove(object, [name](const SceneObject& above) { return above.Name() == name; });
}

std::optional<Vec2> TouchPoint(const SceneObject& object)
{
    const auto* rectangle = object.Find<UITransform>();
    if (!object.IsActiveInHierarchy() || (!rectangle && !Camera::Main()))
        return std::nullopt;

    // A UI rectangle already gives its middle in screen pixels, while an object in the world has
    // to go through the main camera.
    const Vec2 point = rectangle ? rectangle->ToWorld({rectangle->LocalRect().Center(), 0})
                                 : Camera::Main()->WorldToScreen(object.GetTransform().Position());
    if (!Rect{{0, 0}, World::Get<Screen>().Size}.Contains(point))
        return std::nullopt;
    if (!rectangle)
        return point;

    const std::vector<SceneObject*> hits = Pointers::HitsAt(point);
    const auto isTarget = [&](const SceneObject& above) { return &above == &object; };
    // Only the front hit counts. It may be a part of the object, such as the label on a button, so
    // the search climbs from the hit to the object.
    return !hits.empty() && AnyAtOrAbove(*hits.front(), isTarget) ? std::optional(point) : std::nullopt;
}

std::vector<SceneObject*> ReachableButtons()
{
    std::vector<SceneObject*> reachable;
    for (const Button* button : FindAll<Button>()) {
        if (button->IsRunning() && button->IsInteractable() && TouchPoint(button->Owner()))
            reachable.push_back(&button->Owner());
    }
    return reachable;
}

} // namespace Playtest
