/*
 * Turns a screen position into a ray from the Camera on the same object and reports the collider
 * it meets. Loading fails without that Camera, which is why HitAt can fetch it unchecked. The
 * component is listed among the RayCasters' cameras only while enabled.
 */
#include "Engine/UI/ColliderRayCaster.h"

#include "Engine/Data/Type.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/RayCasters.h"

namespace Engine {

static const Registration<ColliderRayCaster> REGISTRATION;

void ColliderRayCaster::Describe(Type<ColliderRayCaster>& type)
{
    type.Field("layers", &ColliderRayCaster::_layers);
}

SceneObject* ColliderRayCaster::HitAt(Vec2 screenPosition) const
{
    // Distance is unlimited, so only the layers narrow what can be hit.
    const auto hit = Physics::CastRay(Owner().Get<Camera>().ScreenRay(screenPosition), Physics::UNLIMITED, _layers);
    return hit ? hit->Target : nullptr;
}

void ColliderRayCaster::OnLoad()
{
    if (!Owner().Find<Camera>())
        throw std::invalid_argument("expected a Camera beside a ColliderRayCaster");
}

void ColliderRayCaster::OnEnable()
{
    World::Get<RayCasters>().Cameras.Add(*this);
    World::Get<PointerRouter>();
}

void ColliderRayCaster::OnDisable()
{
    World::Get<RayCasters>().Cameras.Remove(*this);
}

} // namespace Engine
