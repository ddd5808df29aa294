/*
 * Collects one frame's models and quads from the drawables, and works out which of them need no
 * drawing. Gather empties the lists, lets each drawable submit itself, and sorts the runs, which
 * are index ranges into one shared array of quads. LeaveOutHidden relies on that order to find the
 * topmost cover, then trims the lists. UncoveredHeight changes nothing and only measures how far
 * the overlay covers the screen from its top.
 */
#include "Engine/Rendering/DrawQueue.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace Engine {
namespace {

bool IsDrawnBefore(const DrawQueue::QuadRun& a, const DrawQueue::QuadRun& b)
{
    // The depth is negated so that farther runs come first, as blending needs. First grows with
    // each submission, which settles ties, since std::sort alone does not keep equal runs in
    // order.
    return std::tuple(a.Ordering.Order, -a.Depth, a.First) < std::tuple(b.Ordering.Order, -b.Depth, b.First);
}

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Whether each corner of the screen lies within the quad, on the inner side of each of its edges, whichever way it
/// turns. One that has no area covers nothing.
bool FillsScreen(const Quad& quad, Vec2 screenSize)
{
    const auto corner = [&](std::size_t i) { return Vec2(quad.Corners[i % 4]); };
    // The cross product of the diagonals is twice the signed area: corners (0,0), (4,0), (4,2),
    // (0,2) give 4 * 2 - 2 * -4 = 16. Its sign tells which way the quad turns, and multiplying
    // each edge test by it makes positive mean inside for both ways.
    const float area = Cross(corner(2) - corner(0), corner(3) - corner(1));
    if (area == 0)
        return false;
    const std::array<Vec2, 4> screen{Vec2(0), Vec2(screenSize.x, 0), screenSize, Vec2(0, screenSize.y)};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 edge = corner(i + 1) - corner(i);
        if (!std::ranges::all_of(screen, [&](Vec2 point) { return Cross(edge, point - corner(i)) * area >= 0; }))
            return false;
    }
    return true;
}

/// The part of an upright quad that hides what lies under it, in screen pixels: the whole quad when it is plain or its
/// picture opaque, else the rows that show only the picture's opaque rows. Those lose a margin at each end inside the
/// picture, as wide as the rows that filtering may blend in there, up to a mipmap's reach where the quad is smaller
/// than its picture.
std::optional<Rect> OpaquePart(const Quad& quad, const DrawQueue::OpaqueRowsOf& opaqueRows)
{
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.Corners;
    const bool isUpright = bottomLeft.y == bottomRight.y && topLeft.y == topRight.y && bottomLeft.x == topLeft.x &&
                           bottomRight.x == topRight.x && bottomLeft.x < bottomRight.x && bottomLeft.y < topLeft.y;
    if (!isUpright || quad.IsAdditive || quad.Masking != Stencil{} || quad.Tint.A < 1)
        return std::nullopt;
    const Rect whole{Vec2(bottomLeft), Vec2(topRight)};
    if (!quad.Picture)
        return whole;
    if (quad.Picture->IsDistanceField() || quad.Uv.Min.y >= quad.Uv.Max.y)
        return std::nullopt;

    const Vec2 pictureSize(quad.Picture->Size());
    const PictureCell::Rows rows = opaqueRows(*quad.Picture);
    if (rows.Count <= 0)
        return std::nullopt;
    const Vec2 shown = (quad.Uv.Max - quad.Uv.Min) * pictureSize;
    // How many texels one screen pixel spans, but at least one. A picture of 200 rows shown whole
    // on 100 pixels gives 2, and so a margin of 4 rows. If its rows 20 to 120 are opaque, 24 to
    // 116 remain, which is 12 to 58 pixels above the quad's bottom.
    const float texelsToAPixel = std::max({1.0f, shown.x / whole.Size().x, shown.y / whole.Size().y});
    const float margin = 2 * texelsToAPixel;
    const float first = rows.First == 0 ? 0 : static_cast<float>(rows.First) + margin;
    const float last = rows.First + rows.Count == static_cast<int>(pictureSize.y)
                           ? pictureSize.y
                           : static_cast<float>(rows.First + rows.Count) - margin;
    const float from = std::max(first / pictureSize.y, quad.Uv.Min.y);
    const float to = std::min(last / pictureSize.y, quad.Uv.Max.y);
    if (from >= to)
        return std::nullopt;
    const auto heightAt = [&](float v) {
        return whole.Min.y + (v - quad.Uv.Min.y) / (quad.Uv.Max.y - quad.Uv.Min.y) * whole.Size().y;
    };
    return Rect{{whole.Min.x, heightAt(from)}, {whole.Max.x, heightAt(to)}};
}

} // namespace

void DrawQueue::Gather()
{
    // Set before the drawables submit, because AddQuads measures depth from this camera.
    _view = Camera::Main();
    _models.clear();
    _quads.clear();
    _sceneRuns.clear();
    _overlayRuns.clear();

    for (const Drawable* drawable : World::Get<ComponentSet<Drawable>>().Members())
        Log::Guard([&] { drawable->Submit(*this); });

    std::sort(_sceneRuns.begin(), _sceneRuns.end(), IsDrawnBefore);
    std::sort(_overlayRuns.begin(), _overlayRuns.end(), IsDrawnBefore);
}

void DrawQueue::LeaveOutHidden(Vec2 screenSize, const std::function<bool(const Texture&)>& isOpaque)
{
    const auto writesStencil = [](const Quad& quad) { return quad.Masking.Writes(); };
    const auto hides = [&](const Quad& quad) {
        return !quad.IsAdditive && quad.Masking == Stencil{} && quad.Tint.A >= 1 && FillsScreen(quad, screenSize) &&
               (!quad.Picture || (!quad.Picture->IsDistanceField() && isOpaque(*quad.Picture)));
    };
    // Searches from the topmost quad down, so that the first cover found is the one that hides the
    // most.
    for (auto run = _overlayRuns.rbegin(); run != _overlayRuns.rend(); ++run) {
        const std::span<const Quad> quads = QuadsOf(*run);
        const auto cover = std::ranges::find_if(quads.rbegin(), quads.rend(), hides);
        if (cover == quads.rend())
            continue;

        // The quads themselves stay in _quads, because the overlay's runs hold indices into it.
        _models.clear();
        _sceneRuns.clear();
        // The base of a reverse iterator is one past the run it stands for.
        const auto coverRun = std::prev(run.base());
        // With five quads and the cover at index 3, the distance to rend is 4, which gives 3
        // again; the run then keeps quads 3 and 4.
        const auto firstQuad = static_cast<std::size_t>(quads.rend() - cover - 1);
        const bool isStencilWritten =
            std::any_of(_overlayRuns.begin(), coverRun,
                        [&](const QuadRun& before) { return std::ranges::any_of(QuadsOf(before), writesStencil); }) ||
            std::any_of(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(firstQuad), writesStencil);
        if (!isStencilWritten) {
            // Trimmed before the erase, which moves the runs and leaves coverRun invalid.
            coverRun->First += firstQuad;
            coverRun->Count -= firstQuad;
            _overlayRuns.erase(_overlayRuns.begin(), coverRun);
        }
        return;
    }
}

float DrawQueue::UncoveredHeight(Vec2 screenSize, const OpaqueRowsOf& opaqueRows) const
{
    std::vector<Rect> parts;
    for (const QuadRun& run : _overlayRuns) {
        for (const Quad& quad : QuadsOf(run)) {
            if (const std::optional<Rect> part = OpaquePart(quad, opaqueRows))
                parts.push_back(*part);
        }
    }
    // Across the screen, how far down the parts reach from its top without a gap. A part can only carry that on where
    // it reaches up to it, so taking the highest first finds every chain of them in one pass.
    std::ranges::sort(parts, std::greater{}, [](const Rect& part) { return part.Max.y; });
    // A stretch of the screen's width, and the height down to which it is covered from the top
    // without a gap.
    struct Span {
        float From, To;
        float CoveredDownTo;
    };
    // Edges meant to meet may differ by rounding, so a gap of up to a thousandth of a pixel counts
    // as closed.
    constexpr float TOUCHING = 1e-3f;
    std::vector<Span> spans{{0, screenSize.x, screenSize.y}};
    std::vector<Span> next;
    for (const Rect& part : parts) {
        next.clear();
        for (const Span& span : spans) {
            const float from = std::max(span.From, part.Min.x);
            const float to = std::min(span.To, part.Max.x);
            // The span stays as it is when the part lies beside it, starts below its covered edge,
            // or reaches no lower than that edge.
            if (from >= to || part.Max.y < span.CoveredDownTo - TOUCHING || part.Min.y >= span.CoveredDownTo) {
                next.push_back(span);
                continue;
            }
            // Splits the span around the part. If 0 to 100 is covered down to 200, a part from x
            // 30 to 60 and y 50 to 200 leaves 0 to 30 and 60 to 100 at 200, and puts 30 to 60 at
            // 50.
            if (span.From < from)
                next.push_back({span.From, from, span.CoveredDownTo});
            next.push_back({from, to, part.Min.y});
            if (to < span.To)
                next.push_back({to, span.To, span.CoveredDownTo});
        }
        std::swap(spans, next);
    }
    // The least covered span decides, as the scene shows there. The list is never empty, which max
    // needs, because each span passes on at least one. Parts may reach below the screen, hence the
    // clamp.
    return std::clamp(std::ranges::max(spans, {}, &Span::CoveredDownTo).CoveredDownTo, 0.0f, screenSize.y);
}

void DrawQueue::AddModel(const Model& model, const Material& material, const Mat4& placement)
{
    // Keeps only the addresses, so the model and material must live until the frame is drawn;
    // quads are copied instead.
    _models.push_back({&model, &material, placement});
}

void DrawQueue::AddQuads(std::span<const Quad> quads, QuadOrder order)
{
    if (quads.empty())
        return;

    float depth = 0;
    if (_view) {
        const Transform& eye = _view->GetTransform();
        // Opposite corners of the first and last quad: the centre of a single quad, and an
        // estimate for a longer run, which gets one depth as a whole.
        const Vec3 middle = (quads.front().Corners[0] + quads.back().Corners[2]) / 2.0f;
        depth = glm::dot(middle - eye.Position(), eye.Forward());
    }
    _sceneRuns.push_back(Store(quads, order, depth));
}

void DrawQueue::AddOverlay(std::span<const Quad> quads, int order)
{
    // With equal depths, overlay runs sort by order and then by submission.
    if (!quads.empty())
        _overlayRuns.push_back(Store(quads, {order, true}, 0));
}

DrawQueue::QuadRun DrawQueue::Store(std::span<const Quad> quads, QuadOrder order, float depth)
{
    // Indices stay valid when _quads grows and moves its storage, where pointers would not.
    const QuadRun run{_quads.size(), quads.size(), order, depth};
    _quads.insert(_quads.end(), quads.begin(), quads.end());
    return run;
}

} // namespace Engine
