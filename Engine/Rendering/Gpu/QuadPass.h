#pragma once

#include "Engine/Rendering/DrawQueue.h"
#include "Engine/Rendering/Gpu/AssetCache.h"
#include "Engine/Rendering/Gpu/Atlas.h"
#include "Engine/Rendering/Gpu/Shader.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

/// Draws blended quads in the order given. Plain, pictured, additive and lettered ones share a call; only a change of
/// the stencil's use, or a second distance field, starts another. The Renderer owns it.
class QuadPass {
public:
    explicit QuadPass(Atlas& atlas);

    /// Leaves the stencil buffer as it expects to find it: all zero.
    void Draw(const DrawQueue& queue, std::span<const DrawQueue::QuadRun> runs, const View& view,
              DrawStatistics& statistics);
    void ForgetDead() { _fields.ForgetDead(); }

    /// Draws a plain quad in the middle of the framebuffer, in the states and with the variant of Draw for quads that
    /// leave the stencil alone, or for those that write it.
    void Warm(const View& view, bool writesStencil);

private:
    /// The inputs of Shaders/Quad.vert.
    struct Corner {
        Vec3 Position;
        Vec3 PicturePoint;
        Gl::Bytes Tint;
        Vec2 EdgeAndOnTop;
    };

    struct Batch {
        int FirstQuad = 0;
        int QuadCount = 0;
        Stencil Masking;
        const Texture* DistanceField = nullptr;
    };

    struct GpuField {
        Gl::Texture Values;
        std::optional<std::uint32_t> Revision;
    };

    void Add(const Quad& quad, bool isOnTop);
    void AddToBatch(const Stencil& masking, const Texture* distanceField);
    void Upload();
    void DrawBatches(const View& view, DrawStatistics& statistics);
    void BindField(const Texture& field);

    Atlas& _atlas;
    Shader _shader{"Quad"};
    AssetCache<GpuField> _fields;

    std::vector<Corner> _corners;
    std::vector<std::uint32_t> _indices; ///< Only ever grows.
    std::vector<Batch> _batches;

    Gl::VertexArray _inputs;
    Gl::Buffer _cornerBuffer;
    Gl::Buffer _indexBuffer;
};

} // namespace Engine
