#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A shape, scaled by its transform, that exists while the component runs. It belongs to the nearest Body on or above
/// its object, and stands still when there is none.
///
/// In data: center, friction (0.4), bounciness (0), solid (true; one that is not is only there for rays).
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);
};

/// In data: radius (0.5).
class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);
};

/// In data: size (1).
class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
};

} // namespace Engine
