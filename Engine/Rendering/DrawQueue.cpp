#include "Engine/Rendering/DrawQueue.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

#include <tuple>

namespace Engine {

static bool IsDrawnBefore(const DrawQueue::QuadRun& a, const DrawQueue::QuadRun& b)
{
    return std::tuple(a.Ordering.Order, -a.Depth, a.First) < std::tuple(b.Ordering.Order, -b.Depth, b.First);
}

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
