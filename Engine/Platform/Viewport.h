#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

/// Where the world's Screen lies in a window: all of it up to a shape of 3:4, and between side bars beyond that.
struct Viewport {
    Vec2Int WindowSize;      ///< In the units of mouse positions.
    Vec2Int FramebufferSize; ///< In pixels, of which a dense display has more.

    Vec2Int ScreenSize() const { return FitScreen(FramebufferSize); }

    /// From fractions of the window, counted from its top left, to screen pixels.
    Vec2 ToScreen(Vec2 fraction) const
    {
        const int barWidth = (FramebufferSize.x - ScreenSize().x) / 2;
        return Vec2(fraction.x, 1 - fraction.y) * Vec2(FramebufferSize) - Vec2(barWidth, 0);
    }

    bool IsOnScreen(Vec2 screenPosition) const { return Rect{{}, ScreenSize()}.Contains(screenPosition); }
};

} // namespace Engine
