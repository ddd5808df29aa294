/*
 * Builds tweens that run from 0 to 1 and pass that progress through a curve. The callbacks copy
 * the curve but refer to the transform, which must outlive their calls.
 */
#include "Game/Scripts/Common/Extensions/TransformExtensions.h"

#include "Engine/Tweens/Tweens.h"

namespace Game::Scripts::Common::Extensions::inline TransformExtensions {

using namespace Engine;

Tween PositionTo(Transform& transform, Vec3 to, const Curve& curve, float duration)
{
    return PositionTo(transform, transform.Position(), to, curve, duration);
}

Tween PositionTo(Transform& transform, Vec3 from, Vec3 to, const Curve& curve, float duration)
{
    return Tweens::Value(transform, 0, 1, duration, [&transform, from, to, curve](float progress) {
        // A curve value of 1.2 is clamped to 1 and gives `to`; ScaleNoise does not clamp.
        transform.SetPosition(Lerp(from, to, Clamp01(curve.Evaluate(progress))));
    });
}

Tween ScaleNoise(Transform& transform, Vec3 /*from*/, const Curve& curve, float duration)
{
    return Tweens::Value(transform, 0, 1, duration, [&transform, curve](float progress) {
        transform.SetLocalScale(Vec3(curve.Evaluate(progress)));
    });
}

} // namespace Game::Scripts::Common::Extensions::inline TransformExtensions
