#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <span>

namespace Engine {

/// Which placement stays as it is when an object changes parent.
enum class Keep { World, Local };

/// An object's place in the hierarchy and in space. Every scene object has exactly one, for its whole life.
/// World values are cached, so reading them is cheap. No operation yields NaN, even under a zero scale.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    Transform* Parent() const;

    /// In hierarchy order. Copy the list before walking it with anything that re-parents.
    std::span<Transform* const> Children() const;

    /// Makes this the parent's last child, or a root for null. Components that thereby become active or inactive
    /// get their callbacks inside the call.
    void SetParent(Transform* parent, Keep keep = Keep::World);

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const;
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const;
    void SetLocalEuler(Vec3 degrees);
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const;
    void SetEuler(Vec3 degrees);

    /// The product of the local scales from the root down, axis by axis.
    Vec3 WorldScale() const;

    Vec3 Forward() const;

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Differs from an earlier reading whenever the world placement may have changed since.
    std::uint32_t Revision() const;
};

} // namespace Engine
