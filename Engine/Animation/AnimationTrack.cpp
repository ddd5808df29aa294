/*
 * Reads keys from data and works out a track's value at a given time. Bools, colors, single
 * numbers and short lists all become a Vec4 when loaded, so ValueAt needs only one way to
 * interpolate.
 */
#include "Engine/Animation/AnimationTrack.h"

#include "Engine/Data/Type.h"

namespace Engine {
namespace {

bool IsBool(const Node& node)
{
    return node.IsScalar() && (node.Text() == "true" || node.Text() == "false");
}

/// A clip does not know the types of its properties, so every kind of value becomes four numbers.
Vec4 ReadNumbers(const Node& node)
{
    if (IsBool(node))
        return Vec4(node.Boolean() ? 1 : 0);
    if (node.IsScalar() && node.Text().starts_with('#')) {
        const auto color = ReadValue<Color>(node);
        return {color.R, color.G, color.B, color.A};
    }
    if (!node.IsList())
        return Vec4(node.Real());

    if (node.Items().size() < 2 || node.Items().size() > 4)
        node.Fail("expected two to four numbers");
    // Numbers that are not given keep these defaults, so [3, 4] becomes (3, 4, 0, 1).
    Vec4 numbers(0, 0, 0, 1);
    for (int axis = 0; const Node& item : node.Items())
        numbers[axis++] = item.Real();
    return numbers;
}

} // namespace

AnimationKey AnimationKey::FromData(const Node& node)
{
    const auto items = node.Items();
    if (items.size() != 2 && items.size() != 3)
        node.Fail("expected a key: [time, value] or [time, value, ease]");
    AnimationKey key{.Time = items[0].Real(), .Value = ReadNumbers(items[1]), .IsSwitch = IsBool(items[1])};
    if (items.size() == 3)
        key.Easing = ReadValue<Ease>(items[2]);
    return key;
}

void AnimationTrack::Describe(Type<AnimationTrack>& type)
{
    type.Field("target", &AnimationTrack::Target)
        .Field("field", &AnimationTrack::Field)
        .Field("ease", &AnimationTrack::Easing)
        .Field("keys", &AnimationTrack::Keys);
}

Vec4 AnimationTrack::ValueAt(float time) const
{
    // Finds the first key after the time, so a time exactly on a key takes that key's value.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &AnimationKey::Time);
    if (next == Keys.begin())
        return next->Value;
    const AnimationKey& last = *(next - 1);
    if (next == Keys.end() || last.IsSwitch)
        return last.Value;
    // The divisor is above 0, since the next key is later than the time and the last one is not.
    // With keys at 0 and 0.2, time 0.1 gives a progress of 0.5.
    const float progress = (time - last.Time) / (next->Time - last.Time);
    return Lerp(last.Value, next->Value, Evaluate(next->Easing.value_or(Easing), progress));
}

} // namespace Engine
