/*
 * Turns a time into a value, by an easing formula or by a cubic between the two keys around that
 * time. Out and InOut mirror the In formulas, so most easings need no formula of their own. A
 * Curve with keys ignores its ease; one without hands the time to the free Evaluate, which pins it
 * to the ends outside 0 to 1.
 */
#include "Engine/Core/Curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float InSine(float t)
{
    return 1 - std::cos(t * PI / 2);
}

float InQuad(float t)
{
    return t * t;
}

float InCubic(float t)
{
    return t * t * t;
}

float InBack(float t)
{
    constexpr float PULL = 1.70158f; // Dips by a tenth of the way.
    return t * t * ((PULL + 1) * t - PULL);
}

float OutElastic(float t)
{
    constexpr float PERIOD = 0.3f;
    // A swing that shrinks by half every tenth of the way. At 1 it would still be about 0.0005
    // off, but Evaluate answers the ends itself.
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * PI / PERIOD);
}

/// A fall and three bounces, each a quarter as high as the one before.
float OutBounce(float t)
{
    const float x = t * 2.75f;
    // A parabola that is 1 at both edges and lowest in the middle: the first bounce runs from x =
    // 1 to 2 and dips to 0.75.
    const auto arc = [x](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

// Plays an easing backwards from its end: with InQuad, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t)
{
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t)
{
    // Both halves give 0.5 in the middle, so they join without a jump.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Slope(const Curve::Key& from, const Curve::Key& to)
{
    // Two keys at the same time count as level, which avoids dividing by zero.
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

/// The harmonic mean of the slopes on either side, and level at a peak: this is what rules out overshooting.
float Tangent(const std::vector<Curve::Key>& keys, std::size_t index)
{
    // Needs two keys at least, which holds because Curve::Evaluate only asks between two
    // neighbours.
    if (index == 0)
        return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size())
        return before;
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5. Slopes of opposite sign, or a level one, give 0, which also
    // keeps the divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

float Evaluate(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;

    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return InSine(t);
    case Ease::OutSine:
        return Out(InSine, t);
    case Ease::InOutSine:
        return InOut(InSine, t);
    case Ease::InQuad:
        return InQuad(t);
    case Ease::Unset:
    case Ease::OutQuad:
        return Out(InQuad, t);
    case Ease::InOutQuad:
        return InOut(InQuad, t);
    case Ease::InCubic:
        return InCubic(t);
    case Ease::OutCubic:
        return Out(InCubic, t);
    case Ease::InOutCubic:
        return InOut(InCubic, t);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return Out(InBack, t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

Curve::Curve(Ease ease) : _ease(ease) {}

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return Engine::Evaluate(_ease, time);

    // The first key strictly later than the time, so the span below is above zero even where keys
    // share a time; the last of those then counts as the previous one.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin())
        return _keys.front().Value;
    if (next == _keys.end())
        return _keys.back().Value;

    const std::size_t index = next - _keys.begin();
    const Key& previous = _keys[index - 1];
    const float span = next->Time - previous.Time;
    const float t = (time - previous.Time) / span;
    // The cubic Hermite form, split into a smooth step and what the tangents add. For keys (0, 0)
    // and (1, 1) at 0.25 that is 0.15625 + 0.09375 = 0.25, on the straight line.
    const float lean = (1 - t) * Tangent(_keys, index - 1) - t * Tangent(_keys, index);
    return std::lerp(previous.Value, next->Value, t * t * (3 - 2 * t)) + span * t * (1 - t) * lean;
}

} // namespace Engine
