#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tween.h"

/// Tweens that are shaped by a curve, which is read at the tween's own eased progress. Durations are seconds.
namespace Game::Scripts::Common::Extensions::inline TransformExtensions {

/// From the world position at this call. However the curve overshoots, the way stays between its two ends.
Engine::Tween PositionTo(Engine::Transform& transform, Engine::Vec3 to, const Engine::Curve& curve, float duration);

Engine::Tween PositionTo(Engine::Transform& transform, Engine::Vec3 from, Engine::Vec3 to, const Engine::Curve& curve,
                         float duration);

/// The curve's value is the local scale on every axis, whatever `from` is.
Engine::Tween ScaleNoise(Engine::Transform& transform, Engine::Vec3 from, const Engine::Curve& curve, float duration);

} // namespace Game::Scripts::Common::Extensions::inline TransformExtensions
