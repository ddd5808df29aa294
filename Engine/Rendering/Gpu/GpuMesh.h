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
    /// A draw has been given its model, in view or not; so whatever a driver makes at a mesh's first draw is made, if
    /// it was in view.
    bool IsMet = false;
};

} // namespace Engine
