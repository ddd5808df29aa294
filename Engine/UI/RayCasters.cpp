/*
 * Finds the objects under a screen position. Each listed graphic has to pass CanvasHitting, and
 * those that do are sorted by DrawingRank with the last drawn first. Collider hits are appended
 * afterwards, so they come behind every graphic. Covers is the rectangle test for graphics and
 * masks alike.
 */
#include "Engine/UI/RayCasters.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ColliderRayCaster.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutSystem.h"
#include "Engine/UI/UIGroup.h"

namespace Engine {
namespace {

bool IsMaskedAway(const Graphic& graphic, Vec2 position)
{
    for (const Mask* mask = Mask::Above(graphic.Owner()); mask; mask = Mask::Above(mask->Owner())) {
        // The nearest mask that misses the position decides. A graphic whose material does not
        // compare the stencil for equality can still be hit outside its masks.
        if (!Covers(mask->Owner().Get<UITransform>(), position))
            return graphic.RenderMaterial()->GetInt("_StencilComp") == static_cast<int>(StencilComparison::Equal);
    }
    return false;
}

/// The running canvas that shows a graphic at a position and lets pointers hit it there, or null.
const Canvas* CanvasHitting(const Graphic& graphic, Vec2 position)
{
    const SceneObject& object = graphic.Owner();
    const auto* rectangle = object.Find<UITransform>();
    if (!rectangle || !Covers(*rectangle, position) || !UIGroup::AllAllow(object, &UIGroup::TakesPointer) ||
        IsMaskedAway(graphic, position))
        return nullptr;

    const Canvas* canvas = object.FindInParents<Canvas>();
    return canvas && canvas->IsRunning() ? canvas : nullptr;
}

/// Compares greater for what is drawn later: the canvas, then the place among the siblings at each level below it.
std::vector<int> DrawingRank(const SceneObject& object, const Canvas& canvas)
{
    std::vector<int> rank;
    // The canvas has to lie on or above the object, or the walk would run past the root.
    for (const Transform* level = &object.GetTransform(); level != &canvas.GetTransform(); level = level->Parent()) {
        const auto siblings = level->Parent()->Children();
        rank.push_back(static_cast<int>(std::ranges::find(siblings, level) - siblings.begin()));
    }
    const std::vector<Canvas*>& canvases = World::Get<LayoutSystem>().Canvases.Members();
    const auto turn = static_cast<int>(std::ranges::find(canvases, &canvas) - canvases.begin());
    // Collected from the inside out and then reversed. The second child of a canvas's third child,
    // with turn 0 and order 5, ranks 5, 0, 2, 1. Its parent ranks 5, 0, 2, which compares less as
    // a prefix, so children lie in front of their parents.
    rank.insert(rank.end(), {turn, canvas.Order()});
    std::ranges::reverse(rank);
    return rank;
}

} // namespace

std::vector<SceneObject*> RayCasters::HitsAt(Vec2 screenPosition) const
{
    struct RankedHit {
        std::vector<int> Rank;
        SceneObject* Target;
    };

    std::vector<RankedHit> ranked;
    for (const Graphic* graphic : Graphics.Members()) {
        if (const Canvas* canvas = CanvasHitting(*graphic, screenPosition))
            ranked.push_back({DrawingRank(graphic->Owner(), *canvas), &graphic->Owner()});
    }
    std::ranges::sort(ranked, std::greater{}, &RankedHit::Rank);

    std::vector<SceneObject*> hits;
    for (const RankedHit& hit : ranked)
        hits.push_back(hit.Target);
    for (const ColliderRayCaster* camera : Cameras.Members()) {
        if (SceneObject* target = camera->HitAt(screenPosition))
            hits.push_back(target);
    }
    return hits;
}

bool Covers(const UITransform& rectangle, Vec2 screenPosition)
{
    const Mat4& placement = rectangle.WorldMatrix();
    const Vec2 right = placement[0];
    const Vec2 up = placement[1];
    const Vec2 offset = screenPosition - Vec2(placement[3]);

    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(right, up);
    // Solves offset = x * right + y * up for the local point. With right (2, 0), up (0, 2) and
    // offset (10, 6), the area is 4 and the point (5, 3). An area of zero has no solution and is
    // ruled out before the division.
    return area != 0 && rectangle.LocalRect().Contains(Vec2(cross(offset, up), cross(right, offset)) / area);
}

} // namespace Engine
