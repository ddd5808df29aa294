#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

enum class DepthTextureMode { None, Depth };

/// A perspective view along its transform's forward axis, filling the Screen.
///
/// The field of view is the vertical one on a 9:16 screen. A narrower screen sees more above and below, and a wider one
/// more to the sides, so whatever fits 9:16 is always in view, and stays lined up with the canvas.
/// In data: fieldOfView (60 degrees), near (0.3), far (200), background.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The running camera that was enabled last, or null.
    static Camera* Main();

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    /// Whether the scene's depth is kept after it has been drawn; otherwise the GPU may discard it.
    DepthTextureMode GetDepthTextureMode() const { return _depthTextureMode; }
    void SetDepthTextureMode(DepthTextureMode mode) { _depthTextureMode = mode; }

    /// A screen point is x and y in pixels from the bottom left, and z the depth in front of the camera.
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Ray ScreenRay(Vec2 screenPoint) const;

    /// From world space to the clip space of OpenGL.
    Mat4 ViewProjection() const;

    /// What shows where nothing is drawn.
    Color Background() const { return _background; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the view's width and height at a depth of one.
    Vec2 HalfExtent() const;

    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 200;
    Color _background{0.56f, 0.84f, 1, 1};
    DepthTextureMode _depthTextureMode = DepthTextureMode::None;
};

} // namespace Engine
