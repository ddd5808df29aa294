#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The scene's key light, shining along its transform's forward axis, with the fill that goes with it.
class DirectionalLight final : public Component {
public:
    static void Describe(Type<DirectionalLight>& type);
};

/// Fades the scene into a colour with distance, while the component is enabled. In data: color, start, end.
class Fog final : public Component {
public:
    static void Describe(Type<Fog>& type);

    /// Switches the scene's fog, if it has one.
    static void Switch(bool on);
};

} // namespace Engine
