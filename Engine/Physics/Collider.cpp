/*
 * Gives sphere and box shapes two views: flattened to an Outline for the simulation, and in full
 * 3D for rays. A running collider is in the ComponentSet that ray casts go through, but only a
 * solid one is also handed to the Simulation. Both views are worked out from the transform on each
 * call, so nothing here has to be refreshed when an object moves.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Data/Type.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Plane.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/World.h"

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>

#include <cmath>

namespace Engine {

static const Registration<SphereCollider> SPHERE_REGISTRATION;
static const Registration<BoxCollider> BOX_REGISTRATION;

void Collider::Describe(Type<Collider>& type)
{
    type.Field("center", &Collider::_center)
        .Field("friction", &Collider::_friction)
        .Field("bounciness", &Collider::_bounciness)
        .Field("solid", &Collider::_isSolid);
}

Vec3 Collider::WorldCenter() const
{
    return GetTransform().ToWorld(_center);
}

void Collider::OnEnable()
{
    World::Get<ComponentSet<Collider>>().Add(*this);
    if (_isSolid)
        World::Get<Simulation>().Add(*this);
}

void Collider::OnDisable()
{
    World::Get<ComponentSet<Collider>>().Remove(*this);
    // Finds nothing to erase for a collider that was not solid, so this needs no check.
    World::Get<Simulation>().Remove(*this);
}

void SphereCollider::Describe(Type<SphereCollider>& type)
{
    type.Extends<Collider>().Field("radius", &SphereCollider::_radius);
}

Outline SphereCollider::GetOutline() const
{
    return {.IsRound = true, .Center = Vec2(WorldCenter()), .HalfSize = Vec2(WorldRadius())};
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const
{
    const float radius = WorldRadius();
    const Vec3 toCenter = WorldCenter() - ray.Origin;
    const float closest = glm::dot(toCenter, ray.Direction);
    // Splits the way to the centre into a part along the ray and a part across it, which needs a
    // direction of length 1. With radius 1 and a centre 5 ahead and 0.6 aside, half the chord is
    // 0.8 and the entry is at 4.2.
    const Vec3 aside = toCenter - ray.Direction * closest;
    const float halfChordSquared = radius * radius - glm::dot(aside, aside);
    if (halfChordSquared <= 0)
        return std::nullopt;
    const float entry = closest - std::sqrt(halfChordSquared);
    // Negative when the ray starts inside the sphere or has already passed it.
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

float SphereCollider::WorldRadius() const
{
    const Vec3 radii = glm::abs(GetTransform().WorldScale() * _radius);
    return std::max({radii.x, radii.y, radii.z});
}

void BoxCollider::Describe(Type<BoxCollider>& type)
{
    type.Extends<Collider>().Field("size", &BoxCollider::_size);
}

Outline BoxCollider::GetOutline() const
{
    const Quat rotation = GetTransform().Rotation();
    Outline outline{.Center = Vec2(WorldCenter()), .Angle = Plane::AngleOf(rotation)};

    // What is left of the rotation turns the box out of the plane: the outline is its shadow.
    const Quat tilt = Plane::Turn(-outline.Angle) * rotation;
    const Vec3 halfSize = WorldHalfSize();
    // Each half edge adds the length of its shadow on both axes. A cube of size 1 tipped 45
    // degrees about x keeps a half width of 0.5, and its half height grows to about 0.707.
    for (const Vec3& axis : {Axis::RIGHT, Axis::UP, Axis::FORWARD})
        outline.HalfSize += glm::abs(Vec2(tilt * (axis * halfSize)));
    return outline;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const
{
    const Quat toBox = glm::conjugate(GetTransform().Rotation());
    const Vec3 origin = toBox * (ray.Origin - WorldCenter());
    const Vec3 direction = toBox * ray.Direction;
    const Vec3 halfSize = WorldHalfSize();

    // The ray is in the box while it is between the faces of all three axes at once, so the last
    // near face counts as entry and the first far face as exit. From 3 in front of the centre, a
    // box of half size 1 is entered at 2 and left at 4.
    float entry = -Physics::UNLIMITED;
    float exit = Physics::UNLIMITED;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to two faces never crosses them: it misses unless it starts between them.
        if (direction[axis] != 0) {
            const float towardsFarSide = std::copysign(halfSize[axis], direction[axis]);
            entry = std::max(entry, (-towardsFarSide - origin[axis]) / direction[axis]);
            exit = std::min(exit, (towardsFarSide - origin[axis]) / direction[axis]);
        } else if (std::abs(origin[axis]) >= halfSize[axis]) {
            return std::nullopt;
        }
    }
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

Vec3 BoxCollider::WorldHalfSize() const
{
    // A mirrored transform has a negative scale, but a half size must not be negative.
    return glm::abs(GetTransform().WorldScale() * _size) / 2.0f;
}

} // namespace Engine
