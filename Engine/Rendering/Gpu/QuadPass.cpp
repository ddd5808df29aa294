/*
 * Collects quads as corners and batches, uploads them together, and draws the batches in the order
 * they were added, which blending depends on. Draw and Warm both clear the lists, call Add for
 * their quads, then Upload, then DrawBatches. DrawBatches relies on the vertex array that Upload
 * leaves bound. Pictures come from the atlas, while a distance field has a texture of its own,
 * bound for the batch that shows it.
 */
#include "Engine/Rendering/Gpu/QuadPass.h"

#include "Engine/Core/WorkTally.h"

namespace Engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must go round
// the quad.
constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

/// The edge of a quad that shows no distance field.
constexpr float NO_EDGE = -1;

GLenum StencilFunction(StencilComparison comparison)
{
    if (comparison == StencilComparison::Equal)
        return GL_EQUAL;
    return comparison == StencilComparison::NotEqual ? GL_NOTEQUAL : GL_ALWAYS;
}

void SetStencil(const Stencil& stencil)
{
    // A quad that writes the stencil is a mask: colour writes are turned off for it, and the count
    // changes only where the stencil and depth tests pass.
    const bool writes = stencil.Writes();
    const GLenum change = stencil.Write == StencilWrite::Raise ? GL_INCR : GL_DECR;
    Gl::SetEnabled(GL_STENCIL_TEST, stencil != Stencil{});
    glStencilFunc(StencilFunction(stencil.Comparison), stencil.Reference, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? change : GL_KEEP);
    glColorMask(!writes, !writes, !writes, !writes);
}

} // namespace

QuadPass::QuadPass(Atlas& atlas) : _atlas(atlas)
{
    glBindVertexArray(_inputs.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer.Name());
    Gl::Layout(sizeof(Corner)).AddFloats(3).AddFloats(3).AddBytes().AddFloats(2);
}

void QuadPass::Draw(const DrawQueue& queue, std::span<const DrawQueue::QuadRun> runs, const View& view,
                    DrawStatistics& statistics)
{
    _corners.clear();
    _batches.clear();
    for (const DrawQueue::QuadRun& run : runs) {
        for (const Quad& quad : queue.QuadsOf(run))
            Add(quad, run.Ordering.IsOnTop);
    }
    Upload();
    DrawBatches(view, statistics);
}

void QuadPass::Warm(const View& view, bool writesStencil)
{
    _corners.clear();
    _batches.clear();
    const auto corners = CornersOf({{-0.5f, -0.5f}, {0.5f, 0.5f}});
    if (writesStencil) {
        // A mask on its own, as a sprite makes one, and one inside another, as a canvas does.
        Add({.Corners = corners, .Masking{.Write = StencilWrite::Raise}}, false);
        Add({.Corners = corners, .Masking{StencilComparison::Equal, 0, StencilWrite::Raise}}, false);
    } else {
        Add({.Corners = corners}, false);
    }
    Upload();
    // Takes the counts of this draw and is thrown away, so warming does not show in the caller's
    // statistics.
    DrawStatistics uncounted;
    DrawBatches(view, uncounted);
}

void QuadPass::DrawBatches(const View& view, DrawStatistics& statistics)
{
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours arrive premultiplied, hence a source factor of one. An alpha of 0 keeps the whole
    // background and adds the colour to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const Batch& batch : _batches) {
        _shader.Use(view, batch.Masking.Writes() ? "WRITES_STENCIL" : "");
        SetStencil(batch.Masking);
        if (batch.DistanceField)
            BindField(*batch.DistanceField);
        // A quad has six indices of four bytes, so a batch that starts at quad 2 reads from byte
        // 48.
        glDrawElements(GL_TRIANGLES, batch.QuadCount * static_cast<GLsizei>(QUAD_INDICES.size()), GL_UNSIGNED_INT,
                       Gl::Offset(batch.FirstQuad * sizeof(QUAD_INDICES)));
        ++statistics.DrawCalls;
        statistics.Triangles += 2 * batch.QuadCount;
    }

    // Also turns colour writes back on, which a mask in the last batch would leave off for
    // whatever is drawn next.
    SetStencil({});
    if (std::any_of(_batches.begin(), _batches.end(), [](const Batch& batch) { return batch.Masking.Writes(); }))
        glClear(GL_STENCIL_BUFFER_BIT);
}

void QuadPass::Add(const Quad& quad, bool isOnTop)
{
    const float alpha = Clamp01(quad.Tint.A);
    // An invisible quad is dropped unless it is a mask, which counts by its shape and not by its
    // colour.
    if (alpha == 0 && !quad.Masking.Writes())
        return;

    const bool isField = quad.Picture && quad.Picture->IsDistanceField();
    // A distance field is not in the atlas. A size of one lets Locate pass its uv through
    // unscaled.
    const AtlasPlace place = isField ? AtlasPlace{.Size{1, 1}} : _atlas.PlaceOf(quad.Picture);
    // Must come before the corners are pushed, since a new batch takes its first quad from their
    // number: 8 corners make it quad 2.
    AddToBatch(quad.Masking, isField ? quad.Picture : nullptr);

    // With premultiplied colour, light that hides nothing is added.
    const Gl::Bytes tint =
        Gl::ToBytes({Vec3(quad.Tint.R, quad.Tint.G, quad.Tint.B) * alpha, quad.IsAdditive ? 0 : alpha});
    const auto& [low, high] = quad.Uv;
    // In the same order round the quad as its corners, or the picture would be twisted.
    const std::array uvs{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
    for (std::size_t i = 0; i < uvs.size(); ++i)
        _corners.push_back({quad.Corners[i], place.Locate(uvs[i]), tint, {isField ? quad.Edge : NO_EDGE, isOnTop}});
}

void QuadPass::AddToBatch(const Stencil& masking, const Texture* distanceField)
{
    // A batch without a field can still take one on, and quads without a field fit any batch of
    // the same masking. So plain, field A, plain, field B makes two batches, the second starting
    // at B.
    const auto accepts = [&](const Batch& batch) {
        return batch.Masking == masking &&
               (!distanceField || !batch.DistanceField || batch.DistanceField == distanceField);
    };
    if (_batches.empty() || !accepts(_batches.back()))
        _batches.push_back({.FirstQuad = static_cast<int>(_corners.size() / 4), .Masking = masking});

    Batch& batch = _batches.back();
    ++batch.QuadCount;
    if (distanceField)
        batch.DistanceField = distanceField;
}

void QuadPass::Upload()
{
    glBindVertexArray(_inputs.Name());
    Gl::Upload(GL_ARRAY_BUFFER, _cornerBuffer, _corners, GL_STREAM_DRAW);

    // Indices do not depend on the quads' contents, so they are extended only when there are too
    // few, and then to twice the need: with 40 corners indexed and 44 to draw, they grow to cover
    // 88.
    const auto indexedCorners = static_cast<std::uint32_t>(_indices.size() / QUAD_INDICES.size() * 4);
    if (indexedCorners >= _corners.size())
        return;
    for (std::uint32_t first = indexedCorners; first < 2 * _corners.size(); first += 4) {
        for (const std::uint32_t index : QUAD_INDICES)
            _indices.push_back(first + index);
    }
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices, GL_STATIC_DRAW);
}

void QuadPass::BindField(const Texture& field)
{
    GpuField& copy = _fields.Get(field, [] { return GpuField(); });
    glActiveTexture(GL_TEXTURE0 + Shader::DISTANCE_FIELD_UNIT);
    glBindTexture(GL_TEXTURE_2D, copy.Values.Name());
    // Stores the new revision while comparing the old one. A new copy has none, so its first use
    // uploads; an unchanged field is just bound.
    if (std::exchange(copy.Revision, field.Revision()) == field.Revision())
        return;

    // Software renderers filter unsigned bytes in eight bits, which frays large lettering; signed ones in floats.
    std::vector<std::uint8_t> signedValues(field.Distances().begin(), field.Distances().end());
    for (std::uint8_t& value : signedValues)
        value -= 128;

    // Rows are packed without padding. At the default alignment of 4, a field 5 wide would be read
    // as if its rows were 8 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    WorkTally::Add(WorkTally::Kind::Uploading);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8_SNORM, field.Size().x, field.Size().y, 0, GL_RED, GL_BYTE,
                 signedValues.data());
    Gl::SetSampling(GL_TEXTURE_2D, GL_LINEAR);
}

} // namespace Engine
