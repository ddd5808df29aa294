#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace Engine {

struct SurfaceOptions {
    std::string Title;
    std::optional<Vec2Int> Size;   ///< Without one, a portrait shape that fits the display.
    std::uint32_t WindowFlags = 0; ///< SDL's, besides that for OpenGL.
    bool IsOffscreen = false;      ///< Needs no display.
};

/// SDL's video system, a window, and the current OpenGL ES 3.0 context on it, with depth, stencil and, where it is to
/// be had, 4x multisampling. One exists at a time, and outlives the Renderer.
class GraphicsContext {
public:
    /// Throws std::runtime_error, saying in one line what is missing.
    explicit GraphicsContext(const SurfaceOptions& options);

    SDL_Window* Window() const { return _window.get(); }

    /// Pixels, which on a dense screen are more than the window's units.
    Vec2Int FramebufferSize() const;

    /// Whether the driver has granted all four samples.
    bool IsMultisampled() const { return _isMultisampled; }

private:
    struct VideoSystem {
        explicit VideoSystem(bool isOffscreen);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    bool Open(const SurfaceOptions& options, int samples);

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _isMultisampled = false;
};

} // namespace Engine
