/*
 * Builds tweens from a begin function that yields a step function. Start wraps the pair in a
 * Change, whose handle registers it with the TweenRunner; once the delay has passed, Change calls
 * begin once and then the step with eased progress. The other functions supply suitable steps.
 */
#include "Engine/Tweens/Tweens.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Tweens/TweenRunner.h"

namespace Engine::Tweens {
namespace {

/// The playback of a single tween.
class Change final : public Playback {
public:
    Change(const Object& target, float duration, std::function<Step()> begin)
        : Playback(target), _duration(std::max(duration, 0.0f)), _begin(std::move(begin))
    {
    }

    double Duration() const override { return _duration; }

    // The functions may capture a handle to this very tween, a cycle that would keep it alive.
    // They are dropped here rather than in Kill, which a step may call while it is running.
    void Release() override
    {
        Playback::Release();
        _begin = nullptr;
        _step = nullptr;
    }

private:
    double NextMomentOfPlay() const override { return _duration; }

    bool Play(double time) override
    {
        // Beginning only now lets the start value reflect whatever happened during the delay or
        // earlier in a sequence.
        if (!_step)
            _step = _begin();
        const bool isAtEnd = Time::HasReached(time, _duration);
        // The end passes exactly 1, whatever the easing curve gives there, and avoids dividing by
        // a zero duration.
        _step(isAtEnd ? 1 : Easing.Evaluate(static_cast<float>(time / _duration)));
        return isAtEnd;
    }

    float _duration;
    std::function<Step()> _begin;
    Step _step;
};

} // namespace

Tween Start(const Object& target, float duration, std::function<Step()> begin)
{
    return Tween(std::make_shared<Change>(target, duration, std::move(begin)));
}

Tween Value(const Object& target, float from, float to, float duration, std::function<void(float)> set)
{
    // Returns the target itself at the end, free of rounding in Lerp. Both ends are fixed on
    // creation, not when the tween begins.
    const Step step = [from, to, set = std::move(set)](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    return Start(target, duration, [step] { return step; });
}

Tween Move(Transform& transform, Vec3 worldPosition, float duration)
{
    return To(transform, &Transform::Position, &Transform::SetPosition, worldPosition, duration);
}

Tween MoveLocal(Transform& transform, Vec3 localPosition, float duration)
{
    return To(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, localPosition, duration);
}

Tween Scale(Transform& transform, Vec3 localScale, float duration)
{
    return To(transform, &Transform::LocalScale, &Transform::SetLocalScale, localScale, duration);
}

void KillAll(const Object& target)
{
    // Matches the exact object a playback was started on and passes over tweens nested in a
    // sequence, which end with that sequence.
    World::Get<TweenRunner>().KillAll(target);
}

} // namespace Engine::Tweens
