#pragma once

#include "Engine/Rendering/Quad.h"

#include <vector>

namespace Engine {

class SceneObject;

/// Adds the visible graphics on and below a canvas's object, in screen pixels and hierarchy order, with the groups'
/// fading and the masks applied.
void PaintTree(const SceneObject& root, std::vector<Quad>& quads);

} // namespace Engine
