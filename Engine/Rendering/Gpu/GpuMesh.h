#pragma once

#include "Engine/Rendering/Gpu/Atlas.h"

namespace Engine {

struct Mesh;

/// A model's mesh in GPU memory, with its skins and decals pointing into the atlas.
struct GpuMesh {
    /// The shader inputs below this one are the vertices'.
    static constexpr GLuint FIRST_FREE_INPUT = 6;

    GpuMesh(const Mesh& mesh, Atlas& atlas);

    Gl::VertexArray Inputs;
    Gl::Buffer Vertices;
    Gl::Buffer Indices;
    GLsizei IndexCount;
    Bounds Box;
    bool HasPictures = false;
    /// A draw has had its model among those it was given, in view or not: whatever a driver makes for the first draw
    /// of a mesh in view has then been made, if it was in view.
    bool IsMet = false;
};

} // namespace Engine
