#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

/// Beside a Camera: lets pointers hit the colliders of some layers. In data: layers.
class ColliderRayCaster final : public Component {
public:
    static void Describe(Type<ColliderRayCaster>& type);

    /// The object of the nearest collider that is seen at a screen position, or null.
    SceneObject* HitAt(Vec2 screenPosition) const;

private:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

    LayerMask _layers = Layers::RAY_TARGETS;
};

} // namespace Engine
