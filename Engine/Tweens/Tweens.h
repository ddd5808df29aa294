#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Tweens/Tween.h"

#include <type_traits>

namespace Engine {

class Transform;

/// Starts tweens. All durations are seconds.
namespace Tweens {

/// Receives the eased progress, which ends at exactly 1.
using Step = std::function<void(float)>;

/// The general tween: `begin` runs when the tween begins, to read the start value, and gives the step.
Tween Start(const Object& target, float duration, std::function<Step()> begin);

/// A number through a setter.
Tween Value(const Object& target, float from, float to, float duration, std::function<void(float)> set);

/// Any property with a getter and a setter, from its value when the tween begins:
///
///     Tweens::To(camera, &Camera::FieldOfView, &Camera::SetFieldOfView, 40, 0.2f);
template <class Target, class Getter, class Setter>
Tween To(Target& target, Getter get, Setter set, std::invoke_result_t<Getter, Target&> to, float duration)
{
    return Start(target, duration, [&target, get, set, to]() -> Step {
        return [&target, set, to, from = std::invoke(get, target)](float t) {
            std::invoke(set, target, t == 1 ? to : Lerp(from, to, t));
        };
    });
}

Tween Move(Transform& transform, Vec3 worldPosition, float duration);
Tween MoveLocal(Transform& transform, Vec3 localPosition, float duration);
Tween Scale(Transform& transform, Vec3 localScale, float duration);

/// Throws the scale out by `punch` and lets it swing back, `vibrato` half swings a second (two at least).
/// `elasticity`, 0 to 1, is how far it swings to the other side. Ends exactly where it began.
/// One that takes over from another punch, running or killed, returns to where that one began; and a scale that
/// someone else sets meanwhile becomes the one to return to. Shakes do the same.
Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity);

/// Shakes the local position, fading out, `vibrato` times a second. Each shake strays from the opposite of the last
/// by up to `randomness` degrees. Ends exactly where it began.
Tween ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness);

/// Kills, without completing them, the tweens and sequences of this target that are not inside a sequence.
void KillAll(const Object& target);

} // namespace Tweens
} // namespace Engine
