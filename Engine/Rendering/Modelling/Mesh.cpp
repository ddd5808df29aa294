/*
 * Builds and combines triangle meshes. A VertexGrid is filled with positions through At, given
 * normals by Smooth, and turned into triangles by Stitch, which leaves the grid itself unchanged.
 * Mesh then merges such pieces under placements, doubles them for two-sided surfaces and measures
 * them. Winding and normals have to agree throughout, so whatever flips one flips the other.
 */
#include "Engine/Rendering/Modelling/Mesh.h"

#include <glm/mat3x3.hpp>

#include <optional>

namespace Engine {
namespace {

bool Coincide(Vec3 a, Vec3 b)
{
    return glm::distance(a, b) < 1e-5f;
}

void ReverseWinding(std::vector<std::uint32_t>& indices, std::size_t first)
{
    for (std::size_t i = first; i < indices.size(); i += 3)
        std::swap(indices[i], indices[i + 2]);
}

} // namespace

void Mesh::Append(const Mesh& other, const Mat4& placement)
{
    const glm::mat3 linear(placement);
    const float determinant = glm::determinant(linear);
    // A placement that flattens space has no inverse, which the normals below need, so nothing is
    // added.
    if (determinant == 0)
        return;

    const std::size_t firstIndex = Indices.size();
    // Indices go in before the vertices, while the vertex count is still the offset: with 4
    // vertices present, the other mesh's index 2 becomes 6.
    for (const std::uint32_t index : other.Indices)
        Indices.push_back(static_cast<std::uint32_t>(Vertices.size()) + index);
    if (determinant < 0)
        ReverseWinding(Indices, firstIndex);

    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the plain matrix would tilt them.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex vertex : other.Vertices) {
        vertex.Position = placement * Vec4(vertex.Position, 1);
        vertex.Normal = UnitOrZero(forNormals * vertex.Normal);
        Vertices.push_back(vertex);
    }
}

void Mesh::AddBackFaces()
{
    // A separate copy, because Append must not read from the vectors that it is growing. The
    // vertices are doubled as well, since each side needs its own normals.
    Mesh back = *this;
    for (Vertex& vertex : back.Vertices)
        vertex.Normal = -vertex.Normal;
    ReverseWinding(back.Indices, 0);
    Append(back);
}

void Mesh::DropUnusedVertices()
{
    std::vector<Vertex> used;
    std::vector<std::optional<std::uint32_t>> moved(Vertices.size());
    // Vertices are renumbered in order of first use: indices 5, 2, 5 become 0, 1, 0.
    for (std::uint32_t& index : Indices) {
        if (!moved[index]) {
            moved[index] = static_cast<std::uint32_t>(used.size());
            used.push_back(Vertices[index]);
        }
        index = *moved[index];
    }
    Vertices = std::move(used);
}

Bounds Mesh::GetBounds() const
{
    if (Vertices.empty())
        return {};
    Bounds bounds{Vertices.front().Position, Vertices.front().Position};
    for (const Vertex& vertex : Vertices)
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    return bounds;
}

// Both counts must be at least 2, since the spacing divides by one less. Three columns get U
// values of 0, 0.5 and 1.
VertexGrid::VertexGrid(int columns, int rows)
    : _columns(columns), _rows(rows), _vertices(static_cast<std::size_t>(columns) * rows)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            At(column, row).Uv = Vec2(column, row) / Vec2(columns - 1, rows - 1);
    }
}

VertexGrid& VertexGrid::Smooth()
{
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const int index = row * _columns + column;
            const Vec3 up = Slope(index, _columns, row, _rows);
            // The order of the cross product decides which way the normal points, so it has to
            // match the winding in Stitch.
            At(column, row).Normal = UnitOrZero(glm::cross(up, Slope(index, 1, column, _columns)));
        }
    }

    // A row that has shrunk to a point has no slope of its own, and faces as its neighbours do on the whole.
    for (const auto& [pole, ring] : {std::pair{0, 1}, std::pair{_rows - 1, _rows - 2}}) {
        Vec3 sum;
        // The end columns count half, because on a closed ring they are the same point and would
        // otherwise weigh double.
        for (int column = 0; column < _columns; ++column)
            sum += At(column, ring).Normal * (column == 0 || column == _columns - 1 ? 0.5f : 1.0f);
        for (int column = 0; column < _columns; ++column) {
            if (At(column, pole).Normal == Vec3())
                At(column, pole).Normal = UnitOrZero(sum);
        }
    }
    return *this;
}

Mesh VertexGrid::Stitch() const
{
    Mesh mesh{_vertices};
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto at = [&](std::uint32_t index) { return _vertices[index].Position; };
        // At a pole, or between doubled rows, corners coincide and the triangle is skipped.
        if (!Coincide(at(a), at(b)) && !Coincide(at(b), at(c)) && !Coincide(at(c), at(a)))
            mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
    };

    for (int row = 0; row + 1 < _rows; ++row) {
        for (int column = 0; column + 1 < _columns; ++column) {
            const int below = row * _columns + column;
            const int above = below + _columns;
            addTriangle(below, above, above + 1);
            addTriangle(below, above + 1, below + 1);
        }
    }
    mesh.DropUnusedVertices();
    return mesh;
}

/// The way in which a row or column runs at a vertex: the `place`th of `count` that lie `step` apart in the array.
Vec3 VertexGrid::Slope(int index, int step, int place, int count) const
{
    const int first = index - place * step;
    const auto at = [&](int other) { return _vertices[first + other * step].Position; };
    // On a closed loop the last vertex repeats the first, so the neighbour across the seam is one
    // further in: with a count of 5, place 0 lies between 3 and 1.
    const bool isClosed = Coincide(at(0), at(count - 1));
    const Vec3 before = place > 0 ? at(place - 1) : at(isClosed ? count - 2 : place);
    const Vec3 after = place < count - 1 ? at(place + 1) : at(isClosed ? 1 : place);
    // At an open end, or beside a doubled vertex, one neighbour coincides with the vertex itself
    // and the slope comes from the other side alone, which makes the crease.
    return UnitOrZero(after - before);
}

} // namespace Engine
