#include "Engine/Rendering/Renderer.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Gpu/MeshPass.h"
#include "Engine/Rendering/Gpu/QuadPass.h"
#include "Engine/Rendering/GpuBacklog.h"
#include "Engine/Rendering/ShaderGlobals.h"
#include "Engine/Scene/SceneLoad.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr Color BAR_COLOR = BLACK;

void ClearColor(Color color, GLbitfield otherBuffers)
{
    glClearColor(color.R, color.G, color.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | otherBuffers);
}

/// Clears everything, and confines drawing to the screen.
void BeginFrame(Vec2Int framebufferSize, Vec2Int screenSize, Color background)
{
    const Vec2Int corner = (framebufferSize - screenSize) / 2;
    const bool hasBars = screenSize != framebufferSize;
    glViewport(corner.x, corner.y, screenSize.x, screenSize.y);
    glDepthMask(GL_TRUE);
    ClearColor(hasBars ? BAR_COLOR : background, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (hasBars) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, screenSize.x, screenSize.y);
        ClearColor(background, 0);
        glDisable(GL_SCISSOR_TEST);
    }
}

/// Spares a tiling GPU from writing the depth out to memory.
void DiscardDepth()
{
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    const GLenum depth = framebuffer == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    glInvalidateFramebuffer(GL_DRAW_FRAMEBUFFER, 1, &depth);
}

/// The scene as the camera sees it, drawn into a viewport that is `stretch` times shorter than the screen and shows
/// only its lower rows. A smaller viewport leaves the rest out as a scissor would, but without the scissor's own
/// variants of a software driver's code, which it builds at their first draw.
View SceneView(const Camera& camera, float stretch)
{
    Mat4 lowerRows(1);
    lowerRows[1][1] = stretch;
    lowerRows[3][1] = stretch - 1;
    return {lowerRows * camera.ViewProjection(), camera.GetTransform().Position(), DirectionalLight::Current(),
            Fog::Current(), ShaderGlobals::Keywords()};
}

View OverlayView(Vec2 screenSize)
{
    return {glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y)};
}

/// Drawn before the frame's clear, which wipes it, into the framebuffer of the frame and with the depth test of the
/// scene, since a software driver builds its code for each variant and set of states again for another framebuffer.
/// It builds that code whatever a draw covers, so the passes' shapes are shrunk to a few pixels, which leave its
/// rasteriser next to nothing to do.
void Warm(const std::vector<GpuBacklog::WarmUp>& warmUps, MeshPass& meshes, QuadPass& quads)
{
    constexpr float SHRINKING = 0.01f;
    const Mat4 shrunk = glm::scale(Mat4(1), Vec3(SHRINKING, SHRINKING, 1));
    glEnable(GL_DEPTH_TEST);
    for (const GpuBacklog::WarmUp& warmUp : warmUps) {
        const View view{shrunk, {}, DirectionalLight::Current(), Fog::Current(), warmUp.Keywords};
        using enum GpuBacklog::WarmUp::Pass;
        try {
            if (warmUp.Of == Quads || warmUp.Of == StencilQuads)
                quads.Warm(view, warmUp.Of == StencilQuads);
            else
                meshes.Warm(view, warmUp.Of == PicturedMeshes);
        } catch (const std::exception&) {
            // Only drawn ahead, as for content that has no such shader: the first real draw with it reports the fault.
        }
    }
    glDisable(GL_DEPTH_TEST);
}

void Place(Atlas& pictures, GpuBacklog::PictureToPlace picture)
{
    if (picture.Cell)
        pictures.PlaceOf(*picture.Texture, std::move(*picture.Cell));
    else
        pictures.PlaceOf(picture.Texture.get());
}

/// Whatever the load has left for the GPU, before the world is drawn. From then on, the pictures that it hands over
/// are placed at once. The warm-ups are due at the next draw: the frame that hands the load's last pieces over is its
/// longest, and the next ones have time to spare.
void TakeBacklog(Atlas& pictures, MeshPass& meshes, QuadPass& quads,
                 const std::shared_ptr<const GpuBacklog::Placer>& placer, std::vector<GpuBacklog::WarmUp>& dueWarmUps)
{
    GpuBacklog& backlog = World::Get<GpuBacklog>();
    backlog.SetDrawn();
    if (auto layout = backlog.TakeLayout())
        pictures.LayOut(std::move(*layout));
    for (GpuBacklog::PictureToPlace& picture : backlog.TakePictures())
        Place(pictures, std::move(picture));
    backlog.PlaceWith(placer);
    for (const GpuBacklog::ModelToUpload& model : backlog.TakeModels())
        meshes.UploadModel(*model.Shape, model.Triangles);
    if (const std::vector<GpuBacklog::WarmUp> warmUps = std::exchange(dueWarmUps, backlog.TakeWarmUps());
        !warmUps.empty())
        Warm(warmUps, meshes, quads);
}

} // namespace

struct Renderer::Passes {
    DrawQueue Queue;
    Atlas Pictures;
    MeshPass Meshes{Pictures};
    QuadPass Quads{Pictures};
    /// Lent to the world's backlog, which places pictures with it while this lives.
    std::shared_ptr<const GpuBacklog::Placer> Placer = std::make_shared<const GpuBacklog::Placer>(
        [&pictures = Pictures](GpuBacklog::PictureToPlace picture) { Place(pictures, std::move(picture)); });
    std::vector<GpuBacklog::WarmUp> DueWarmUps;
};

Vec2Int FitScreen(Vec2Int framebufferSize)
{
    return glm::max(Vec2Int(std::min(framebufferSize.x, framebufferSize.y * 3 / 4), framebufferSize.y), 1);
}

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

DrawStatistics Renderer::Draw(Vec2Int framebufferSize)
{
    auto& [queue, pictures, meshes, quads, placer, dueWarmUps] = *_passes;
    queue.Gather();
    pictures.ForgetDead();
    meshes.ForgetDead();
    quads.ForgetDead();
    TakeBacklog(pictures, meshes, quads, placer, dueWarmUps);

    const Vec2Int screenSize = World::Get<Screen>().Size;
    // While a model is new to it, a frame draws what is hidden too, so that the model's first draw, which a driver
    // makes slow, falls behind the cover rather than in the frame that takes the cover away.
    const bool leavesOutHidden = meshes.HasMet(queue.Models());
    if (leavesOutHidden)
        queue.LeaveOutHidden(screenSize, [&](const Texture& picture) { return pictures.PlaceOf(&picture).IsOpaque; });

    const Camera* camera = queue.View();
    BeginFrame(framebufferSize, screenSize, camera ? camera->Background() : BLACK);

    DrawStatistics statistics;
    if (camera) {
        // Rows wholly behind the overlay's opaque quads are left out; those that they only partly cover are drawn.
        const float uncovered =
            leavesOutHidden
                ? queue.UncoveredHeight(screenSize,
                                        [&](const Texture& picture) { return pictures.PlaceOf(&picture).OpaqueRows; })
                : static_cast<float>(screenSize.y);
        const int shown = std::min(static_cast<int>(std::ceil(uncovered)) + 1, screenSize.y);
        const View view = SceneView(*camera, static_cast<float>(screenSize.y) / static_cast<float>(shown));
        const Vec2Int corner = (framebufferSize - screenSize) / 2;
        glViewport(corner.x, corner.y, screenSize.x, shown);
        glEnable(GL_DEPTH_TEST);
        meshes.Draw(queue.Models(), view, statistics);
        quads.Draw(queue, queue.SceneRuns(), view, statistics);
        glViewport(corner.x, corner.y, screenSize.x, screenSize.y);
        if (camera->GetDepthTextureMode() == DepthTextureMode::None)
            DiscardDepth();
    }

    glDisable(GL_DEPTH_TEST);
    quads.Draw(queue, queue.OverlayRuns(), OverlayView(screenSize), statistics);
    return statistics;
}

void Renderer::Finish()
{
    glFinish();
}

void Renderer::CompleteAtlas()
{
    // The texture that the whole atlas replaces is held beside it meanwhile: the load makes nothing that would be held
    // on top of both.
    SceneLoad::HoldRoom(_passes->Pictures.TextureBytes());
    _passes->Pictures.Complete();
    // A draw with the whole atlas, which the next frame's clear wipes, lets the driver free the texture it replaces
    // now rather than at the next frame.
    Warm({{GpuBacklog::WarmUp::Pass::Quads, ShaderGlobals::Keywords()}}, _passes->Meshes, _passes->Quads);
    SceneLoad::HoldRoom(0);
}

} // namespace Engine
