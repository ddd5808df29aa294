#pragma once

#include "Engine/Rendering/PictureCell.h"
#include "Engine/Rendering/Quad.h"

#include <functional>
#include <span>
#include <vector>

namespace Engine {

class Camera;
class Model;

/// When quads of the scene are drawn, among the blended things that follow the solid meshes.
struct QuadOrder {
    int Order = 0;        ///< Lower first; within one order, far to near, then as submitted.
    bool IsOnTop = false; ///< Not hidden by meshes.
};

/// What one frame shows, gathered from the drawables. It only points at what it is given, and knows nothing of GL.
/// The Renderer owns one, and refills it every frame.
class DrawQueue {
public:
    struct PlacedModel {
        const Model* Shape = nullptr;
        const Material* Surface = nullptr;
        Mat4 Placement;
    };

    /// Quads that were submitted together.
    struct QuadRun {
        std::size_t First = 0;
        std::size_t Count = 0;
        QuadOrder Ordering;
        float Depth = 0; ///< In front of the camera.
    };

    /// Replaces the contents by what the current world's running drawables submit, and sorts the quads.
    void Gather();

    /// After Gather, leaves out what lies under the overlay's topmost opaque quad that fills the screen: the whole
    /// scene, and the overlay's quads before it unless one of them writes the stencil, which a later one may test. So a
    /// loading screen costs no more than itself. Such a quad is blended normally and not masked, its tint is opaque,
    /// and so is its picture, as `isOpaque` tells, or it has none and is plain white.
    void LeaveOutHidden(Vec2 screenSize, const std::function<bool(const Texture&)>& isOpaque);

    /// The rows of a picture in which every pixel is opaque.
    using OpaqueRowsOf = std::function<PictureCell::Rows(const Texture&)>;

    /// How high the screen shows anything but the overlay's opaque quads, from its bottom: above that, they cover every
    /// point, so the scene need not be drawn there. Its height when they leave a gap at its top. Only upright quads
    /// count, blended normally and not masked, with an opaque tint and plain white, or for the part of their picture
    /// that shows only opaque rows, less a margin for filtering.
    float UncoveredHeight(Vec2 screenSize, const OpaqueRowsOf& opaqueRows) const;

    /// The camera that the scene is seen through; null when there is none.
    const Camera* View() const { return _view; }

    /// Equal models are drawn as instances.
    void AddModel(const Model& model, const Material& material, const Mat4& placement);

    /// Quads in world space that are drawn together, in the order given.
    void AddQuads(std::span<const Quad> quads, QuadOrder order);

    /// Quads in screen pixels, drawn over the scene: lower orders first, then as submitted.
    void AddOverlay(std::span<const Quad> quads, int order);

    std::span<const PlacedModel> Models() const { return _models; }

    /// After Gather, in the order in which they are drawn.
    std::span<const QuadRun> SceneRuns() const { return _sceneRuns; }
    std::span<const QuadRun> OverlayRuns() const { return _overlayRuns; }

    std::span<const Quad> QuadsOf(const QuadRun& run) const { return {_quads.data() + run.First, run.Count}; }

private:
    QuadRun Store(std::span<const Quad> quads, QuadOrder order, float depth);

    const Camera* _view = nullptr;
    std::vector<PlacedModel> _models;
    std::vector<Quad> _quads;
    std::vector<QuadRun> _sceneRuns;
    std::vector<QuadRun> _overlayRuns;
};

} // namespace Engine
