#include "Engine/Platform/OffscreenView.h"

#include "Engine/Scene/World.h"

#include <GLES3/gl3.h>

namespace Engine {

OffscreenView::OffscreenView(Vec2Int size) : _size(size), _context({.Size = size, .IsOffscreen = true})
{
    World::Get<Screen>().Size = FitScreen(size);
}

DrawStatistics OffscreenView::Draw()
{
    // The view may have outlived the world that it was made in.
    World::Get<Screen>().Size = FitScreen(_size);
    const DrawStatistics statistics = _renderer.Draw(_size);
    glFinish();
    return statistics;
}

Picture OffscreenView::Capture()
{
    Draw();
    Picture picture{_size, std::vector<std::uint8_t>(static_cast<std::size_t>(_size.x) * _size.y * 4)};
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Rgba.data());
    return picture;
}

} // namespace Engine
