#pragma once

#include "Engine/Platform/GraphicsContext.h"
#include "Engine/Rendering/Picture.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

/// Draws the current world without a display, exactly as the window would: for tests, screenshots and benchmarks.
/// One exists at a time; it may outlive a world and draw the next.
class OffscreenView {
public:
    /// Sets the current world's Screen to fit. Throws std::runtime_error when OpenGL ES 3.0 is not to be had.
    explicit OffscreenView(Vec2Int size);
    ~OffscreenView();

    bool IsMultisampled() const { return _context.IsMultisampled(); }

    /// Returns when the picture is finished.
    DrawStatistics Draw();

    /// Draws, and reads the picture back.
    Picture Capture();

    /// As the window does once its first picture is up.
    void CompleteAtlas();

private:
    struct Target;

    Vec2Int _size;
    GraphicsContext _context;
    Renderer _renderer;
    std::unique_ptr<Target> _target;
};

} // namespace Engine
