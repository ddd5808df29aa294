#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Which placement stays as it is when an object changes parent.
enum class Keep { World, Local };

/// An object's place in the hierarchy and in space. Every scene object has exactly one, for its whole life.
/// World values are cached, so reading them is cheap. No operation yields NaN, even under a zero scale.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    Transform* Parent() const { return _parent; }

    /// In hierarchy order. Copy the list before walking it with anything that re-parents.
    std::span<Transform* const> Children() const { return _children; }

    /// Makes this the parent's last child, or a root for null. Components that thereby become active or inactive
    /// get their callbacks inside the call. Throws std::invalid_argument for a parent at or below this.
    void SetParent(Transform* parent, Keep keep = Keep::World);

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(Placed().Matrix[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const { return Placed().Rotation; }
    void SetRotation(Quat rotation);
    Vec3 Euler() const;
    void SetEuler(Vec3 degrees);

    /// The product of the local scales from the root down, axis by axis.
    Vec3 WorldScale() const { return Placed().Scale; }

    Vec3 Forward() const;

    const Mat4& WorldMatrix() const { return Placed().Matrix; }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Differs from an earlier reading whenever the world placement may have changed since.
    std::uint32_t Revision() const { return Placed().Revision; }

private:
    friend class Detail::SceneGraph;
    friend class UITransform;

    struct WorldPlacement {
        Mat4 Matrix;
        Quat Rotation;
        Vec3 Scale;
        std::uint32_t Revision = 0;
    };

    /// The parent, or the parent's rectangle, has changed.
    virtual void FollowParent() {}

    /// The local position was set from outside.
    virtual void FollowLocalPosition() {}

    const WorldPlacement& Placed() const
    {
        if (_isStale)
            Recalculate();
        return _world;
    }

    void Recalculate() const;
    void MarkStale();
    void Link(Transform* parent);
    void LinkInPlace(Transform* parent);

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable WorldPlacement _world;
    mutable bool _isStale = true; ///< When set, it is set on everything below too.
};

} // namespace Engine
