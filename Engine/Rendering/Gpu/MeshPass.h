#pragma once

#include "Engine/Rendering/DrawQueue.h"
#include "Engine/Rendering/Gpu/AssetCache.h"
#include "Engine/Rendering/Gpu/GpuMesh.h"
#include "Engine/Rendering/Gpu/Shader.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

/// Draws the solid meshes: one instanced call for each model, from near to far. The Renderer owns it.
class MeshPass {
public:
    explicit MeshPass(Atlas& atlas) : _atlas(atlas) {}

    void Draw(std::span<const DrawQueue::PlacedModel> models, const View& view, DrawStatistics& statistics);

    /// Whether a draw has had each of these models among its own before.
    bool HasMet(std::span<const DrawQueue::PlacedModel> models) const;
    void ForgetDead() { _meshes.ForgetDead(); }

    /// Uploads the model's mesh, built ahead, and places its pictures, unless that has been done.
    void UploadModel(const Model& model, const Mesh& triangles);

    /// Draws a triangle in the middle of the framebuffer, in the state of Draw, with the variant of Draw for meshes
    /// with or without pictures.
    void Warm(const View& view, bool hasPictures);

private:
    /// The instance inputs of Shaders/Mesh.vert.
    struct Instance {
        std::array<Vec4, 3> PlacementRows;
        Vec3 Tint;
        Vec4 PictureCornerAndSize;
        Vec3 PageUnlitAndBackdrop;
    };

    /// A model that is in view.
    struct Sighting {
        const GpuMesh* Shape = nullptr;
        bool IsMirrored = false;
        float Distance = 0; ///< To its far side, so that the ground comes after what stands on it.
        const DrawQueue::PlacedModel* Placed = nullptr;
    };

    using Batch = std::span<const Sighting>;

    /// Builds the mesh when the model has not been prepared.
    GpuMesh& MeshOf(const Model& model);
    GpuMesh Upload(const Mesh& triangles);
    void FindSightings(std::span<const DrawQueue::PlacedModel> models, const View& view);
    std::vector<Batch> FormBatches();
    void UploadInstances();
    static void SetState();
    static void BindInstances(const GpuMesh& mesh, std::size_t firstInstance);
    void DrawBatch(Batch batch) const;

    Atlas& _atlas;
    Shader _shader{"Mesh"};
    AssetCache<GpuMesh> _meshes;
    std::vector<Sighting> _sightings;
    std::vector<Instance> _instances; ///< One for each sighting.
    Gl::Buffer _instanceBuffer;
};

} // namespace Engine
