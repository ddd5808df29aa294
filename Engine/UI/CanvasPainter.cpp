/*
 * Walks a hierarchy depth first and turns its graphics into one flat list of quads. An object's
 * own graphics come before its children's, so the children lie on top. Alpha and mask count go
 * down by value, so what one branch changes does not reach its siblings. A mask puts its children
 * between two copies of its shape, which raise and then lower the stencil.
 */
#include "Engine/UI/CanvasPainter.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIGroup.h"

namespace Engine {
namespace {

/// What an object takes over from those above it.
struct Inherited {
    float Alpha = 1;
    std::uint8_t MaskCount = 0; ///< Also the stencil value inside all those masks.
};

void Append(const Graphic& graphic, Color tint, Stencil stencil, std::vector<Quad>& quads)
{
    const std::size_t first = quads.size();
    graphic.AppendQuads(quads);

    const Mat4& placement = graphic.GetTransform().WorldMatrix();
    // Only the quads just added are placed; those before `first` belong to earlier graphics.
    for (Quad& quad : std::span(quads).subspan(first)) {
        Place(quad, placement);
        // A shape that writes the stencil stays untinted, whatever fading applies to the graphics.
        quad.Tint = stencil.Writes() ? WHITE : quad.Tint * tint;
        quad.Masking = stencil;
    }
}

Stencil StencilOf(const Material& material)
{
    return {static_cast<StencilComparison>(material.GetInt("_StencilComp")),
            static_cast<std::uint8_t>(material.GetInt("_StencilRef"))};
}

void PaintOwnGraphics(const SceneObject& object, Inherited inherited, std::vector<Quad>& quads)
{
    for (const auto& component : object.Components().subspan(1)) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->IsRunning())
            continue;

        const Color tint = graphic->StateTint() * WHITE.WithAlpha(inherited.Alpha);
        if (tint.A * graphic->GetColor().A > 0)
            Append(*graphic, tint, inherited.MaskCount > 0 ? StencilOf(*graphic->RenderMaterial()) : Stencil{}, quads);
    }
}

void Paint(const SceneObject& object, Inherited inherited, std::vector<Quad>& quads);

void PaintChildren(const SceneObject& object, Inherited inherited, std::vector<Quad>& quads)
{
    for (const Transform* child : object.GetTransform().Children()) {
        if (child->Owner().IsActive())
            Paint(child->Owner(), inherited, quads);
    }
}

void Paint(const SceneObject& object, Inherited inherited, std::vector<Quad>& quads)
{
    if (const UIGroup* group = object.Find<UIGroup>(); group && group->IsEnabled())
        inherited.Alpha *= group->Alpha();
    // Ends the whole branch, since alphas only multiply on the way down: 0.5 inside 0.5 gives
    // 0.25, but 0 stays 0.
    if (inherited.Alpha <= 0)
        return;

    const Mask* mask = object.Find<Mask>();
    const bool isMasking = mask && mask->IsInForce();
    if (!isMasking || mask->ShowsGraphic())
        PaintOwnGraphics(object, inherited, quads);
    if (!isMasking) {
        PaintChildren(object, inherited, quads);
        return;
    }

    const Graphic& shape = object.Get<Graphic>();
    // The shape counts only where the outer masks already hold. A mask inside another raises 1 to
    // 2 there, so its children, which compare with 2, show only where both shapes overlap.
    Append(shape, WHITE, {StencilComparison::Equal, inherited.MaskCount, StencilWrite::Raise}, quads);
    ++inherited.MaskCount;
    PaintChildren(object, inherited, quads);
    // Must come after the children and use the raised count: it takes 2 back to 1, so that later
    // siblings find the stencil as it was.
    Append(shape, WHITE, {StencilComparison::Equal, inherited.MaskCount, StencilWrite::Lower}, quads);
}

} // namespace

void PaintTree(const SceneObject& root, std::vector<Quad>& quads)
{
    Paint(root, {}, quads);
}

} // namespace Engine
