/*
 * Packs a mesh's vertices, with the atlas points of their pictures worked out once, into buffers
 * that a draw reaches by binding a single vertex array.
 */
#include "Engine/Rendering/Gpu/GpuMesh.h"

#include "Engine/Rendering/Modelling/Mesh.h"

namespace Engine {
namespace {

/// The vertex inputs of Shaders/Mesh.vert.
struct PackedVertex {
    Vec3 Position;
    Vec3 Normal;
    Gl::Bytes Color;
    Gl::Bytes Finish;
    Vec3 AtlasPoint;
    Vec2 PicturePoint;
};

// The picture point of a vertex that is no decal: the middle, as far from the picture's edges as a
// point can be.
constexpr Vec2 INSIDE_PICTURE{0.5f, 0.5f};

PackedVertex Pack(const Vertex& vertex, Atlas& atlas)
{
    const auto& [color, gloss, glow, isTinted] = vertex.Look;
    const auto& [kind, image, uv] = vertex.Cover;
    const bool isDecal = kind == Covering::Kind::Decal;
    // A decal without an image of its own sets the fourth finish byte to 255, and its atlas point
    // has a negative page.
    const bool showsMaterialPicture = isDecal && !image;
    return {vertex.Position,
            vertex.Normal,
            Gl::ToBytes({color.R, color.G, color.B, 1}),
            Gl::ToBytes({gloss, glow, isTinted, showsMaterialPicture}),
            atlas.KeptPlaceOf(image).Locate(uv),
            isDecal ? uv : INSIDE_PICTURE};
}

} // namespace

GpuMesh::GpuMesh(const Mesh& mesh, Atlas& atlas)
    : IndexCount(static_cast<GLsizei>(mesh.Indices.size())), Box(mesh.GetBounds())
{
    std::vector<PackedVertex> packed;
    packed.reserve(mesh.Vertices.size());
    for (const Vertex& vertex : mesh.Vertices) {
        packed.push_back(Pack(vertex, atlas));
        HasPictures |= vertex.Cover.Type != Covering::Kind::None;
    }

    // The vertex array must be bound first, as it records the binding of the index buffer as well
    // as the six inputs.
    glBindVertexArray(Inputs.Name());
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, Indices, mesh.Indices, GL_STATIC_DRAW);
    Gl::Upload(GL_ARRAY_BUFFER, Vertices, packed, GL_STATIC_DRAW);
    Gl::Layout(sizeof(PackedVertex)).AddFloats(3).AddFloats(3).AddBytes().AddBytes().AddFloats(3).AddFloats(2);
}

} // namespace Engine
