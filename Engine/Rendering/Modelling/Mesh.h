#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Sprite;

/// How a piece of a model looks, apart from what lies over it.
struct Paint {
    Color Base = WHITE;
    float Gloss = 0.2f;
    float Glow = 0;        ///< At 1 the piece shows its plain colour, whatever the light.
    bool IsTinted = false; ///< Multiplied by the material's colour.
};

/// A picture that is blended over a surface's colour. The three corners of a triangle carry the same kind.
struct Covering {
    enum class Kind { None, Skin, Decal };

    Kind Type = Kind::None;
    const Sprite* Image = nullptr; ///< A decal without one shows the material's picture.
    Vec2 Uv;                       ///< A decal shows only where this lies within [0, 1].
};

struct Vertex {
    Vec3 Position;
    Vec3 Normal;
    Vec2 Uv; ///< The shape's own unwrapping, for skins.
    Paint Look;
    Covering Cover;
};

/// Triangles, clockwise as seen from outside.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    /// Adds a copy of another mesh. A placement that mirrors it still leaves it facing outwards.
    void Append(const Mesh& other, const Mat4& placement = Mat4(1));

    /// Gives every triangle a second one that faces the other way.
    void AddBackFaces();

    void DropUnusedVertices();

    Bounds GetBounds() const;
};

/// Rows of equally many vertices. Seen from outside, columns count to the right and rows upwards.
class VertexGrid {
public:
    /// Numbers of vertices. Their Uv starts out spread evenly over the grid.
    VertexGrid(int columns, int rows);

    Vertex& At(int column, int row) { return _vertices[row * _columns + column]; }

    /// Takes the normals from the positions. Edges that meet are smoothed over; a doubled row or column is a crease.
    VertexGrid& Smooth();

    /// Leaves out the triangles without area, and the vertices that only they use.
    Mesh Stitch() const;

private:
    Vec3 Slope(int index, int step, int place, int count) const;

    int _columns;
    int _rows;
    std::vector<Vertex> _vertices;
};

} // namespace Engine
