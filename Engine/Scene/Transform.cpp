/*
 * Keeps a local position, rotation and scale per node, and derives the world placement from them
 * and the parent's. Setters write only local values and mark the node and those below it stale;
 * Recalculate later rebuilds the cached placement from the parent's. World-space setters first
 * convert their value into the parent's space, then go through the local ones. A change of parent
 * relinks the node before the SceneGraph settles the object's activity.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/World.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine {

namespace {

const Registration<Transform> REGISTRATION;

/// Divides axis by axis. An axis that is scaled to nothing cannot be undone, and takes the fallback's value.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(scale[axis]) > 1e-9f ? value[axis] / scale[axis] : fallback[axis];
    return value;
}

} // namespace

void Transform::Describe(Type<Transform>& type)
{
    type.Property("position", &Transform::SetLocalPosition)
        .Property("rotation", &Transform::SetLocalEuler)
        .Property("scale", &Transform::SetLocalScale);
}

void Transform::SetParent(Transform* parent, Keep keep)
{
    SceneObject& owner = Owner();
    // Walks from the new parent up to its root before anything is changed, so a refused call
    // leaves the hierarchy as it was. A null parent skips the walk and makes this a root.
    for (const Transform* above = parent; above; above = above->_parent) {
        if (above == this || !above->IsAlive())
            throw std::invalid_argument("'" + owner.Name() + "' cannot be put under itself or a destroyed object");
    }

    // With an unchanged parent there is nothing to convert, so the plain link is enough; it still
    // moves this to the end of the parent's children.
    if (keep == Keep::World && parent != _parent)
        LinkInPlace(parent);
    else
        Link(parent);
    World::Get<Detail::SceneGraph>().Settle(owner);
}

void Transform::Link(Transform* parent)
{
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent)
        _parent->_children.push_back(this);
    MarkStale();
    FollowParent();
}

void Transform::LinkInPlace(Transform* parent)
{
    // Copied before Link, which makes the cached placement stale. With a world scale of 6 under a
    // new parent scaled by 2, the local scale becomes 3; on an axis where the parent's scale is
    // zero, the old local scale stays.
    const WorldPlacement before = Placed();
    Link(parent);
    SetPosition(Vec3(before.Matrix[3]));
    SetRotation(before.Rotation);
    SetLocalScale(parent ? Unscale(before.Scale, parent->WorldScale(), _localScale) : before.Scale);
}

void Transform::SetLocalPosition(Vec3 position)
{
    if (std::exchange(_localPosition, position) == position)
        return;
    MarkStale();
    FollowLocalPosition();
}

void Transform::SetLocalRotation(Quat rotation)
{
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkStale();
}

void Transform::SetLocalEuler(Vec3 degrees)
{
    SetLocalRotation(FromEuler(degrees));
}

void Transform::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_localScale, scale) != scale)
        MarkStale();
}

void Transform::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation)
{
    // The world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left; for a unit quaternion that is its conjugate. Normalizing keeps rounding errors from
    // building up.
    SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

Vec3 Transform::Euler() const
{
    return ToEuler(Rotation());
}

void Transform::SetEuler(Vec3 degrees)
{
    SetRotation(FromEuler(degrees));
}

Vec3 Transform::Forward() const
{
    return Rotation() * Axis::FORWARD;
}

Vec3 Transform::ToWorld(Vec3 localPoint) const
{
    return Vec3(WorldMatrix() * Vec4(localPoint, 1));
}

// Undone level by level, since the world matrix has no inverse under a zero scale.
Vec3 Transform::ToLocal(Vec3 worldPoint) const
{
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    // Takes off position, rotation and scale, the reverse of how Recalculate applies them. Without
    // rotation, at position 1 with scale 2, the parent's point 5 becomes (5 - 1) / 2 = 2.
    return Unscale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, Vec3(0));
}

void Transform::Recalculate() const
{
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Mat4 local(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                     Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    if (_parent) {
        const WorldPlacement& above = _parent->Placed();
        _world = {above.Matrix * local, above.Rotation * _localRotation, above.Scale * _localScale,
                  _world.Revision + 1};
    } else {
        _world = {local, _localRotation, _localScale, _world.Revision + 1};
    }
    _isStale = false;
}

void Transform::MarkStale()
{
    // A stale node has only stale nodes below it, so the walk can stop here, and repeated changes
    // between two reads cost little. Clearing the flag on a child while its parent stays stale
    // would break this.
    if (std::exchange(_isStale, true))
        return;
    for (Transform* child : _children)
        child->MarkStale();
}

} // namespace Engine
