/*
 * Culls the placed models, groups the rest by mesh and draws each group with one instanced call.
 * Draw fills _sightings, sorts them, and uploads one instance for each in the same order, so that
 * a position in one list is a position in the other. The batches are spans into _sightings, which
 * must therefore stay unchanged until the last batch is drawn. The instance buffer must likewise
 * stay bound after its upload, since BindInstances reads from whatever array buffer is bound.
 */
#include "Engine/Rendering/Gpu/MeshPass.h"

#include "Engine/Core/WorkTally.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Modelling/Mesh.h"

#include <glm/mat3x3.hpp>

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

/// Under this keyword the shaders move vertices, by amounts that only they know.
constexpr std::string_view BENDING_KEYWORD = "BEND_ON";

// Tests a sphere against the six clip planes, which are sums and differences of the matrix's rows.
// It may keep a sphere that lies just outside a corner of the view, but drops none that reaches
// into it.
bool IsInFrustum(const Mat4& viewProjection, Vec3 center, float radius)
{
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // The planes are not normalized, so the radius is scaled instead: with a normal of
            // length 2 and a radius of 3, the sphere is outside below -6.
            if (glm::dot(plane, Vec4(center, 1)) < -radius * glm::length(Vec3(plane)))
                return false;
        }
    }
    return true;
}

} // namespace

void MeshPass::Draw(std::span<const DrawQueue::PlacedModel> models, const View& view, DrawStatistics& statistics)
{
    FindSightings(models, view);
    const std::vector<Batch> batches = FormBatches();
    UploadInstances();

    SetState();
    std::optional<bool> hasPictures;
    for (const Batch batch : batches) {
        const GpuMesh& mesh = *batch.front().Shape;
        // The optional starts empty, so the first batch selects a variant; later ones do so only
        // when the variant changes, which spares setting the uniforms again.
        if (std::exchange(hasPictures, mesh.HasPictures) != mesh.HasPictures)
            _shader.Use(view, mesh.HasPictures ? "PICTURES" : "");
        DrawBatch(batch);
        ++statistics.DrawCalls;
        statistics.Triangles += mesh.IndexCount / 3 * static_cast<int>(batch.size());
    }
}

void MeshPass::Warm(const View& view, bool hasPictures)
{
    Mesh triangle;
    for (const Vec3& corner : {Vec3(0, 0.5f, 0), Vec3(0.5f, -0.5f, 0), Vec3(-0.5f, -0.5f, 0)})
        triangle.Vertices.push_back({.Position = corner, .Normal{0, 0, -1}});
    triangle.Indices = {0, 1, 2};
    const GpuMesh mesh(triangle, _atlas);

    const Mat4 rows(1);
    _instances.assign(1, {.PlacementRows{rows[0], rows[1], rows[2]}, .Tint{1, 1, 1}});
    Gl::Upload(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
    SetState();
    _shader.Use(view, hasPictures ? "PICTURES" : "");
    BindInstances(mesh, 0);
    // The corners above run clockwise, like the front faces of a model that is not mirrored.
    glFrontFace(GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_INT, nullptr, 1);
}

void MeshPass::UploadModel(const Model& model, const Mesh& triangles)
{
    _meshes.Get(model, [&] { return Upload(triangles); });
}

bool MeshPass::HasMet(std::span<const DrawQueue::PlacedModel> models) const
{
    // Find is given no way to build a mesh, so asking uploads nothing. No models at all count as
    // met.
    return std::ranges::all_of(models, [&](const DrawQueue::PlacedModel& placed) {
        const GpuMesh* mesh = _meshes.Find(*placed.Shape);
        return mesh && mesh->IsMet;
    });
}

GpuMesh& MeshPass::MeshOf(const Model& model)
{
    return _meshes.Get(model, [&] { return Upload(model.BuildMesh()); });
}

GpuMesh MeshPass::Upload(const Mesh& triangles)
{
    WorkTally::Add(WorkTally::Kind::Uploading);
    return {triangles, _atlas};
}

void MeshPass::FindSightings(std::span<const DrawQueue::PlacedModel> models, const View& view)
{
    // The binary search needs the view's keywords to be sorted. With bending on, the box no longer
    // tells where the vertices end up, so the frustum test is passed over.
    const bool isBent = std::binary_search(view.Keywords.begin(), view.Keywords.end(), BENDING_KEYWORD);
    _sightings.clear();
    for (const DrawQueue::PlacedModel& placed : models) {
        GpuMesh& mesh = MeshOf(*placed.Shape);
        mesh.IsMet = true;
        const glm::mat3 axes(placed.Placement);
        // Zero means that the placement flattens the model, which is then skipped. A negative
        // value means a mirrored one: a scale of (-1, 1, 1) gives -1.
        const float volume = glm::determinant(axes);
        if (volume == 0)
            continue;

        const Vec3 center = placed.Placement * Vec4(mesh.Box.Center(), 1);
        // Taking absolute values of the axes gives the size of the upright box around the turned
        // one. Half its diagonal is the radius: a size of 2 by 2 by 1 has a diagonal of 3 and a
        // radius of 1.5.
        const Vec3 extent = glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * mesh.Box.Size();
        const float radius = glm::length(extent) / 2;
        // Ground centred 10 away with a radius of 50 sorts at 60, behind a tree at 12 with a
        // radius of 2, which sorts at 14.
        if (mesh.IndexCount > 0 && (isBent || IsInFrustum(view.ViewProjection, center, radius)))
            _sightings.push_back({&mesh, volume < 0, glm::distance(view.Eye, center) + radius, &placed});
    }
}

std::vector<MeshPass::Batch> MeshPass::FormBatches()
{
    const auto kind = [](const Sighting& s) { return std::tuple(s.Shape->Inputs.Name(), s.IsMirrored); };
    // Equal distances fall back to the address in the caller's array, which keeps the order stable
    // from one sort to the next.
    const auto depth = [](const Sighting& s) { return std::tuple(s.Distance, s.Placed); };
    std::sort(_sightings.begin(), _sightings.end(), [&](const Sighting& a, const Sighting& b) {
        return std::pair(kind(a), depth(a)) < std::pair(kind(b), depth(b));
    });

    std::vector<Batch> batches;
    for (auto first = _sightings.begin(); first != _sightings.end();) {
        const auto end =
            std::find_if(first, _sightings.end(), [&](const Sighting& s) { return kind(s) != kind(*first); });
        // Steps to the next group while handing the old start to the span, so kinds A, A, B give
        // batches of two and one.
        batches.emplace_back(std::exchange(first, end), end);
    }
    // The front of a batch is its nearest sighting. Only the spans are reordered here; the
    // sightings keep the positions that the instance offsets are worked out from.
    std::sort(batches.begin(), batches.end(), [&](Batch a, Batch b) { return depth(a.front()) < depth(b.front()); });
    return batches;
}

void MeshPass::UploadInstances()
{
    _instances.clear();
    for (const Sighting& sighting : _sightings) {
        const Material& material = *sighting.Placed->Surface;
        // The matrix is stored by columns, so it is transposed to send its first three rows; the
        // fourth is left out.
        const Mat4 rows = glm::transpose(sighting.Placed->Placement);
        const Color color = material.GetColor();
        const AtlasPlace picture = _atlas.PlaceOf(material.GetPicture());
        _instances.push_back({{rows[0], rows[1], rows[2]},
                              {color.R, color.G, color.B},
                              {picture.Corner, picture.Size},
                              {picture.Page, material.IsUnlit(), material.IsBackdrop()}});
    }
    Gl::Upload(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
}

void MeshPass::SetState()
{
    // QuadPass leaves the opposite of all three settings behind, so they are set anew for every
    // draw.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

/// Binds the mesh's inputs, and the instance buffer from the given instance on.
void MeshPass::BindInstances(const GpuMesh& mesh, std::size_t firstInstance)
{
    glBindVertexArray(mesh.Inputs.Name());
    // OpenGL ES 3.0 has no draw call that starts at a later instance, so the inputs are pointed at
    // the batch's first one: at 88 bytes each, instance 5 starts at byte 440.
    Gl::Layout(sizeof(Instance), Gl::Layout::Rate::PerInstance, GpuMesh::FIRST_FREE_INPUT, firstInstance)
        .AddFloats(4)
        .AddFloats(4)
        .AddFloats(4)
        .AddFloats(3)
        .AddFloats(4)
        .AddFloats(3);
}

void MeshPass::DrawBatch(Batch batch) const
{
    const GpuMesh& mesh = *batch.front().Shape;
    BindInstances(mesh, batch.data() - _sightings.data());
    // Mirroring reverses the winding, so without this the culling would remove the near faces and
    // show the far ones.
    glFrontFace(batch.front().IsMirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.size()));
}

} // namespace Engine
