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
#include <tuple>

namespace Engine {
namespace {

bool IsDrawnBefore(const DrawQueue::QuadRun& a, const DrawQueue::QuadRun& b)
{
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

} // namespace

void DrawQueue::Gather()
{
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
    for (auto run = _overlayRuns.rbegin(); run != _overlayRuns.rend(); ++run) {
        const std::span<const Quad> quads = QuadsOf(*run);
        const auto cover = std::ranges::find_if(quads.rbegin(), quads.rend(), hides);
        if (cover == quads.rend())
            continue;

        _models.clear();
        _sceneRuns.clear();
        const auto coverRun = std::prev(run.base());
        const auto firstQuad = static_cast<std::size_t>(quads.rend() - cover - 1);
        const bool isStencilWritten =
            std::any_of(_overlayRuns.begin(), coverRun,
                        [&](const QuadRun& before) { return std::ranges::any_of(QuadsOf(before), writesStencil); }) ||
            std::any_of(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(firstQuad), writesStencil);
        if (!isStencilWritten) {
            coverRun->First += firstQuad;
            coverRun->Count -= firstQuad;
            _overlayRuns.erase(_overlayRuns.begin(), coverRun);
        }
        return;
    }
}

void DrawQueue::AddModel(const Model& model, const Material& material, const Mat4& placement)
{
    _models.push_back({&model, &material, placement});
}

void DrawQueue::AddQuads(std::span<const Quad> quads, QuadOrder order)
{
    if (quads.empty())
        return;

    float depth = 0;
    if (_view) {
        const Transform& eye = _view->GetTransform();
        const Vec3 middle = (quads.front().Corners[0] + quads.back().Corners[2]) / 2.0f;
        depth = glm::dot(middle - eye.Position(), eye.Forward());
    }
    _sceneRuns.push_back(Store(quads, order, depth));
}

void DrawQueue::AddOverlay(std::span<const Quad> quads, int order)
{
    if (!quads.empty())
        _overlayRuns.push_back(Store(quads, {order, true}, 0));
}

DrawQueue::QuadRun DrawQueue::Store(std::span<const Quad> quads, QuadOrder order, float depth)
{
    const QuadRun run{_quads.size(), quads.size(), order, depth};
    _quads.insert(_quads.end(), quads.begin(), quads.end());
    return run;
}

} // namespace Engine
