/*
 * Finds the first collider that a ray enters by testing those on the wanted layers and keeping the
 * smallest distance.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

namespace Engine {

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers)
{
    std::optional<RayHit> nearest;
    for (const Collider* collider : World::Get<ComponentSet<Collider>>().Members()) {
        if (!layers.Contains(collider->Owner().Layer()))
            continue;
        const std::optional<float> distance = collider->Intersect(ray);
        // A hit at exactly maxDistance counts. Of two at the same distance, the one earlier in the
        // set stays.
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->Distance))
            nearest = RayHit{&collider->Owner(), *distance};
    }
    return nearest;
}

} // namespace Engine
