#pragma once

#include "Engine/Rendering/Lighting.h"

#include <string>
#include <vector>

namespace Engine {

/// What all the draw calls of the scene, or all those of the overlay, have in common.
struct View {
    Mat4 ViewProjection{1};
    Vec3 Eye;
    Illumination Light;
    const Fog* Haze = nullptr;
    std::vector<std::string> Keywords;
};

} // namespace Engine
