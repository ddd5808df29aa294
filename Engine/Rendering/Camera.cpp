/*
 * Converts between world points and screen pixels, and builds the matrix for drawing, from the
 * transform, the field of view and the Screen's size. All of these go through HalfExtent, so what
 * is drawn and what is pointed at agree. Enabled cameras join a set in the world, whose last
 * member is the main one.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/World.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float REFERENCE_ASPECT = 9.0f / 16;

/// Keeps a point in the camera's own plane from dividing by zero.
constexpr float MIN_DEPTH = 1e-6f;

const Registration<Camera> REGISTRATION;

Vec2 ScreenSize()
{
    // At least one pixel each way, since the aspect and ScreenToWorld divide by it.
    return glm::max(World::Get<Screen>().Size, 1);
}

} // namespace

void Camera::Describe(Type<Camera>& type)
{
    type.Field("fieldOfView", &Camera::_fieldOfView)
        .Field("near", &Camera::_near)
        .Field("far", &Camera::_far)
        .Field("background", &Camera::_background);
}

Camera* Camera::Main()
{
    const auto& cameras = World::Get<ComponentSet<Camera>>().Members();
    return cameras.empty() ? nullptr : cameras.back();
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const
{
    const Vec3 seen = glm::inverse(GetTransform().Rotation()) * (worldPoint - GetTransform().Position());
    // The sign of the depth is kept, so a point behind the camera comes out mirrored; callers can
    // tell it by the negative z.
    const float depth = std::abs(seen.z) < MIN_DEPTH ? MIN_DEPTH : seen.z;
    return {(Vec2(seen) / (HalfExtent() * depth) + 1.0f) * 0.5f * ScreenSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const
{
    const Vec2 slope = (Vec2(screenPoint) / ScreenSize() * 2.0f - 1.0f) * HalfExtent();
    return GetTransform().Position() + GetTransform().Rotation() * (Vec3(slope, 1) * screenPoint.z);
}

Ray Camera::ScreenRay(Vec2 screenPoint) const
{
    const Vec3 origin = GetTransform().Position();
    return {origin, glm::normalize(ScreenToWorld({screenPoint, _far}) - origin)};
}

Mat4 Camera::ViewProjection() const
{
    const Vec2 half = HalfExtent() * _near;
    const Mat4 view =
        glm::translate(glm::mat4_cast(glm::inverse(GetTransform().Rotation())), -GetTransform().Position());
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _near, _far) * view;
}

void Camera::OnEnable()
{
    World::Get<ComponentSet<Camera>>().Add(*this);
}

void Camera::OnDisable()
{
    World::Get<ComponentSet<Camera>>().Remove(*this);
}

Vec2 Camera::HalfExtent() const
{
    const Vec2 screen = ScreenSize();
    const float aspect = screen.x / screen.y;
    // On a 9:20 screen the aspect is 0.45 and the factor 0.5625 / 0.45 = 1.25, which keeps the
    // width that 9:16 has and adds height. On 3:4 the factor stays 1, and only the width grows.
    const float halfHeight = std::tan(glm::radians(_fieldOfView) / 2) * std::max(1.0f, REFERENCE_ASPECT / aspect);
    return {halfHeight * aspect, halfHeight};
}

} // namespace Engine
