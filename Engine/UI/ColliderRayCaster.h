#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Beside a Camera: lets pointers hit the colliders of some layers. In data: layers.
class ColliderRayCaster final : public Component {
public:
    static void Describe(Type<ColliderRayCaster>& type);
};

} // namespace Engine
