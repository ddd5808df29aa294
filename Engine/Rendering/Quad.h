#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Material.h"

#include <array>
#include <cstdint>

namespace Engine {

class Texture;

enum class StencilWrite : std::uint8_t { Keep, Raise, Lower };

/// A quad's use of the stencil buffer, which is zero at the start of the scene and again at the start of the overlay.
/// A quad that writes draws no colour, and writes only where its picture is more than half opaque.
struct Stencil {
    StencilComparison Comparison = StencilComparison::Off;
    std::uint8_t Reference = 0;
    StencilWrite Write = StencilWrite::Keep;

    bool Writes() const { return Write != StencilWrite::Keep; }
    bool operator==(const Stencil&) const = default;
};

/// An unlit, blended, textured quadrilateral: a piece of an image, a glyph, a particle. Quads are drawn in batches.
struct Quad {
    std::array<Vec3, 4> Corners; ///< Bottom left, bottom right, top right, top left.
    Rect Uv{{0, 0}, {1, 1}};     ///< Within Picture, wherever an atlas has put it.
    Color Tint = WHITE;
    const Texture* Picture = nullptr; ///< Null is plain white.
    float Edge = 0.5f;                ///< For a distance field, the value at which the shape ends: less is bolder.
    bool IsAdditive = false;
    Stencil Masking;
};

/// The corners of a parallelogram, from the vectors between its centre and the middles of its right and top sides.
inline std::array<Vec3, 4> CornersAround(Vec3 center, Vec3 right, Vec3 up)
{
    return {center - right - up, center + right - up, center + right + up, center - right + up};
}

/// In the xy plane, in a Quad's order.
inline std::array<Vec3, 4> CornersOf(Rect area)
{
    return {Vec3(area.Min, 0), Vec3(area.Max.x, area.Min.y, 0), Vec3(area.Max, 0), Vec3(area.Min.x, area.Max.y, 0)};
}

/// Takes a quad from the xy plane of a local space into the world.
inline void Place(Quad& quad, const Mat4& placement)
{
    for (Vec3& corner : quad.Corners)
        corner = placement[0] * corner.x + placement[1] * corner.y + placement[3];
}

} // namespace Engine
