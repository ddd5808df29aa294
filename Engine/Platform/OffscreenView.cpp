#include "Engine/Platform/OffscreenView.h"

#include "Engine/Rendering/Gpu/Gl.h"
#include "Engine/Scene/World.h"

namespace Engine {

/// Stands in for the display: the samples are averaged into it. Reading the surface itself would give only the first.
struct OffscreenView::Target {
    explicit Target(Vec2Int size)
    {
        GLint alphaBits = 0;
        glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
        glBindRenderbuffer(GL_RENDERBUFFER, Pixels.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, Frame.Name());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, Pixels.Name());
    }

    Gl::Renderbuffer Pixels;
    Gl::Framebuffer Frame;
};

OffscreenView::OffscreenView(Vec2Int size)
    : _size(size), _context({.Size = size, .IsOffscreen = true}), _target(std::make_unique<Target>(size))
{
    World::Get<Screen>().Size = FitScreen(size);
}

OffscreenView::~OffscreenView() = default;

DrawStatistics OffscreenView::Draw()
{
    // The view may have outlived the world that it was made in.
    World::Get<Screen>().Size = FitScreen(_size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const DrawStatistics statistics = _renderer.Draw(_size);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _target->Frame.Name());
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Renderer::Finish();
    return statistics;
}

void OffscreenView::CompleteAtlas()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _renderer.CompleteAtlas();
}

Picture OffscreenView::Capture()
{
    Draw();
    Picture picture = Picture::Blank(_size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _target->Frame.Name());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Rgba.data());
    return picture;
}

} // namespace Engine
