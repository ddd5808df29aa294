#pragma once

#include "Engine/Core/Math.h"

#include <memory>

namespace Engine {

struct DrawStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// The size of the Screen that a framebuffer shows: all of it, unless it is wider than 3:4.
Vec2Int FitScreen(Vec2Int framebufferSize);

/// Draws the current world with OpenGL ES 3.0. It holds everything that lives on the GPU, so it is made after the
/// context and destroyed before it; it may outlive a world and draw the next.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Into the bound framebuffer of this size, the world's Screen in its middle and bars at the sides.
    DrawStatistics Draw(Vec2Int framebufferSize);

    /// Waits until all that has been drawn is in its framebuffer.
    static void Finish();

    /// Makes the pages of the atlas that its first draw left out, ahead of the first picture to be placed on them, and
    /// frees the smaller texture that they replace.
    void CompleteAtlas();

private:
    struct Passes;

    std::unique_ptr<Passes> _passes;
};

} // namespace Engine
