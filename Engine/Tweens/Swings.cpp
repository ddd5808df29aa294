// Punches and shakes: tweens that swing a property about its resting value and leave it there.

#include "Engine/Core/Random.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Tweens/Tweens.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <vector>

namespace Engine::Tweens {
namespace {

/// Remembers where one property of each swung transform rests. A swing that began from the displaced value that
/// another left behind would otherwise keep that displacement for good.
template <auto Get, auto Set>
class RestingValues {
public:
    // Writes the resting value plus the offset, whatever displacement is there now. If scale 1 was
    // swung to 1.2, a second swing finds 1.2 equal to Written and still rests at 1. If other code
    // has set 2 meanwhile, 2 becomes the new rest.
    void Displace(Transform& transform, Vec3 offset)
    {
        const Vec3 current = std::invoke(Get, transform);
        Record& record = RecordOf(transform, current);
        if (current != record.Written)
            record.Rest = current;
        std::invoke(Set, transform, record.Rest + offset);
        // Read back rather than computed, because the next call compares for exact equality and
        // the setter and getter may round.
        record.Written = std::invoke(Get, transform);
    }

private:
    struct Record {
        Ref<Transform> Target;
        Vec3 Rest;
        Vec3 Written;
    };

    // The reference holds only until the next record is added or erased. A new record has Rest and
    // Written equal to the current value, so the first swing rests where it began.
    Record& RecordOf(Transform& transform, Vec3 current)
    {
        for (Record& record : _records) {
            if (record.Target.Get() == &transform)
                return record;
        }
        std::erase_if(_records, [](const Record& record) { return !record.Target; });
        return _records.emplace_back(transform, current, current);
    }

    std::vector<Record> _records;
};

using RestingScales = RestingValues<&Transform::LocalScale, &Transform::SetLocalScale>;
using RestingPositions = RestingValues<&Transform::LocalPosition, &Transform::SetLocalPosition>;

/// The offsets at which a swing turns: none at both ends, and between them `turn(index)`, fading out.
std::vector<Vec3> TurningPoints(float duration, int vibrato, const std::function<Vec3(int)>& turn)
{
    // Vibrato counts legs per second: 10 over 0.5 seconds gives 5 legs and 6 points, whose 4 inner
    // turns are weighted 1, 0.75, 0.5 and 0.25. The minimum of 2 leaves one turn and keeps the
    // divisor above zero.
    const int legs = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    std::vector<Vec3> points(legs + 1, Vec3(0));
    for (int i = 0; i < legs - 1; ++i)
        points[i + 1] = turn(i) * (1 - static_cast<float>(i) / static_cast<float>(legs - 1));
    return points;
}

Vec3 OffsetAt(const std::vector<Vec3>& points, float progress)
{
    const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
    const auto leg = static_cast<std::size_t>(place);
    // At progress 1 there is no further point to blend towards, so the last one, a zero offset, is
    // given.
    if (leg + 1 >= points.size())
        return points.back();
    return Lerp(points[leg], points[leg + 1], Evaluate(Ease::InOutSine, place - static_cast<float>(leg)));
}

template <class Resting>
Tween Swing(Transform& transform, float duration, std::vector<Vec3> points)
{
    // The transform is also the tween's target, so the tween stops when it dies and the captured
    // reference is not used afterwards.
    return Value(transform, 0, 1, duration, [&transform, points = std::move(points)](float progress) {
        World::Get<Resting>().Displace(transform, OffsetAt(points, progress));
    });
}

} // namespace

Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity)
{
    // Odd turns go the opposite way, scaled by elasticity. A punch of 0.2 with elasticity 0.5 and
    // four turns gives 0.2, -0.075, 0.1 and -0.025.
    const auto turn = [&](int index) { return index % 2 == 0 ? punch : punch * -Clamp01(elasticity); };
    return Swing<RestingScales>(transform, duration, TurningPoints(duration, vibrato, turn));
}

Tween ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness)
{
    RandomGenerator random(Random::Seed());
    float heading = random.Range(0.0f, 360.0f);
    const auto turn = [&](int) {
        // Each turn crosses to roughly the other side. With randomness 0 the shake stays on one
        // line; with 90 the heading changes by 90 to 270 degrees. The running heading relies on
        // turns being requested in order.
        heading += 180 + random.Range(-randomness, randomness);
        const float around = glm::radians(heading);
        const float outOfPlane = glm::radians(random.Range(-randomness, randomness) / 2);
        const Vec2 inPlane = Vec2(std::cos(around), std::sin(around)) * std::cos(outOfPlane);
        // The direction has unit length before scaling, so a zero component of strength keeps that
        // axis still.
        return strength * Vec3(inPlane, std::sin(outOfPlane));
    };
    return Swing<RestingPositions>(transform, duration, TurningPoints(duration, vibrato, turn));
}

} // namespace Engine::Tweens
