#pragma once

#include "Engine/Rendering/Quad.h"

#include <span>

namespace Engine {

class Camera;
class Model;

/// When quads of the scene are drawn, among the blended things that follow the solid meshes.
struct QuadOrder {
    int Order = 0;        ///< Lower first; within one order, far to near, then as submitted.
    bool IsOnTop = false; ///< Not hidden by meshes.
};

/// What one frame shows, gathered from the drawables. It only points at what it is given, and knows nothing of GL.
class DrawQueue {
public:
    /// The camera that the scene is seen through; null when there is none.
    const Camera* View() const;

    /// Equal models are drawn as instances.
    void AddModel(const Model& model, const Material& material, const Mat4& placement);

    /// Quads in world space that are drawn together, in the order given.
    void AddQuads(std::span<const Quad> quads, QuadOrder order);

    /// Quads in screen pixels, drawn over the scene: lower orders first, then as submitted.
    void AddOverlay(std::span<const Quad> quads, int order);
};

} // namespace Engine
