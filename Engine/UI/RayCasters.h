#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/ComponentSet.h"

namespace Engine {

class ColliderRayCaster;
class Graphic;
class SceneObject;
class UITransform;

/// Everything that a pointer can hit, kept in lists so that a cast walks no hierarchy. The World owns it.
struct RayCasters {
    /// Topmost first: graphics, then colliders.
    std::vector<SceneObject*> HitsAt(Vec2 screenPosition) const;

    ComponentSet<Graphic> Graphics; ///< Only those that take pointers.
    ComponentSet<ColliderRayCaster> Cameras;
};

/// Whether a rectangle under a canvas covers a screen position. One that is scaled to nothing covers none.
bool Covers(const UITransform& rectangle, Vec2 screenPosition);

} // namespace Engine
