#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Engine {

/// A collider as the upright xy plane sees it, in world units.
struct Outline {
    bool IsRound = false;
    Vec2 Center;
    float Angle = 0; ///< Radians about z.
    Vec2 HalfSize;   ///< The radius on both axes, when round.
};

/// A shape, scaled by its transform, that exists while the component runs. It belongs to the nearest Body on or above
/// its object, and stands still when there is none. Solid shapes meet in the xy plane, whatever their z.
///
/// In data: center, friction (0.4), bounciness (0), solid (true; one that is not is only there for rays).
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    virtual Outline GetOutline() const = 0;

    /// How far along the ray it is entered. Nothing for a miss, or for a ray that starts inside.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

protected:
    Vec3 WorldCenter() const;

private:
    friend class SimulatedShape;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 _center;
    float _friction = 0.4f;
    float _bounciness = 0;
    bool _isSolid = true;
};

/// In data: radius (0.5).
class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Outline GetOutline() const override;
    std::optional<float> Intersect(const Ray& ray) const override;

private:
    /// Under an uneven scale, the largest axis counts.
    float WorldRadius() const;

    float _radius = 0.5f;
};

/// In data: size (1).
class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Outline GetOutline() const override;
    std::optional<float> Intersect(const Ray& ray) const override;

private:
    Vec3 WorldHalfSize() const;

    Vec3 _size{1, 1, 1};
};

} // namespace Engine
