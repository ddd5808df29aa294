#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

enum class DepthTextureMode { None, Depth };

/// A perspective view along its transform's forward axis, filling the Screen.
///
/// The field of view is the vertical one on a 9:16 screen. A narrower screen sees more above and below, and a wider one
/// more to the sides, so whatever fits 9:16 is always in view, and stays lined up with the canvas.
/// In data: fieldOfView (60), near (0.3), far (200), background.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The running camera that was enabled last, or null.
    static Camera* Main();

    float FieldOfView() const;
    void SetFieldOfView(float degrees);

    /// Whether the scene's depth is kept after it has been drawn; otherwise the GPU may discard it.
    DepthTextureMode GetDepthTextureMode() const;
    void SetDepthTextureMode(DepthTextureMode mode);

    /// A screen point is x and y in pixels from the bottom left, and z the depth in front of the camera.
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Ray ScreenRay(Vec2 screenPoint) const;
};

} // namespace Engine
