/*
 * Fits a UI root to the Screen and hands its painted tree to the draw queue as one overlay.
 * Fitting comes first on enabling, so the LayoutSystem gets a canvas whose rectangle is already
 * set. Disabling undoes the listing in reverse order.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/DrawQueue.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/CanvasPainter.h"
#include "Engine/UI/LayoutSystem.h"
#include "Engine/UI/PointerRouter.h"

namespace Engine {

static const Registration<Canvas> REGISTRATION;

void Canvas::Describe(Type<Canvas>& type)
{
    type.Field("order", &Canvas::_order);
}

float Canvas::ScaleFactor() const
{
    const Vec2 scales = Vec2(World::Get<Screen>().Size) / REFERENCE_SIZE;
    return std::min(scales.x, scales.y);
}

void Canvas::FitToScreen()
{
    const Vec2Int screen = World::Get<Screen>().Size;
    // An empty screen is passed over without being remembered: its scale would be 0, and the size
    // below is divided by that.
    if (screen == _fittedScreen || screen.x <= 0 || screen.y <= 0)
        return;

    UITransform& rectangle = RequireRect(*this);

    _fittedScreen = screen;
    rectangle.SetAnchorMin(Vec2(0));
    rectangle.SetAnchorMax(Vec2(0));
    rectangle.SetPivot(Vec2(0.5f));
    // On a 540 by 1200 screen the scales are 0.5 and 0.625, so the factor is 0.5 and the size 1080
    // by 2400 units.
    rectangle.SetExtraSize(Vec2(screen) / ScaleFactor());
    rectangle.SetLocalScale(Vec3(ScaleFactor()));
    rectangle.SetAnchoredPosition(Vec2(screen) / 2.0f);
}

void Canvas::Submit(DrawQueue& queue) const
{
    _quads.clear();
    PaintTree(Owner(), _quads);
    queue.AddOverlay(_quads, _order);
}

void Canvas::OnLoad()
{
    FitToScreen();
}

void Canvas::OnEnable()
{
    FitToScreen();
    Drawable::OnEnable();
    World::Get<LayoutSystem>().Canvases.Add(*this);
    World::Get<PointerRouter>();
}

void Canvas::OnDisable()
{
    World::Get<LayoutSystem>().Canvases.Remove(*this);
    Drawable::OnDisable();
}

} // namespace Engine
