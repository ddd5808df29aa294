#include "Tools/Playtest/Players/Aim.h"

#include "Engine/Core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Playtest {

using namespace Engine;

namespace {

constexpr int LAST_PLACE = 40;     ///< Of those considered, from the left wall to the right one.
constexpr float TOUCHING = 0.001f; ///< A gap that counts as none.
constexpr float NEARBY = 0.2f;     ///< A gap that the next jolt may close.

// What a place is worth.
constexpr float PER_MERGE = 6;
constexpr float FOR_SERVING = 4;
constexpr float FOR_MERGING_AWAY = -12;
constexpr float FOR_NEARBY_TWIN = 2;
constexpr float FOR_NEXT_SIZE_UP = 2;
constexpr float PER_BURIED_FRUIT = -2;
constexpr float PER_UNIT_OF_HEIGHT = -0.6f;
constexpr float PER_UNIT_ROLLED = -0.7f; ///< The further it rolls, the less sure the guess.
constexpr float PER_UNIT_OFF_ITS_SIDE = -0.5f;
constexpr float NEIGHBOURS_SHARE = 0.4f;

/// An upright box with a rim of this radius around it. A fruit is all rim.
struct Shape {
    ItemId Kind = ItemId::None;
    Vec2 Center;
    float Radius = 0;
    Vec2 HalfBox;

    /// To a point from the nearest one of the box.
    Vec2 WayTo(Vec2 point) const { return point - glm::clamp(point, Center - HalfBox, Center + HalfBox); }

    /// From a fruit.
    float GapTo(const Shape& other) const { return glm::length(other.WayTo(Center)) - Radius - other.Radius; }
};

/// The guess at what one drop does to the pile, which is taken to stand still.
class Forecast {
public:
    Forecast(const Sight& sight, float x)
        : _sight(sight), _ball{sight.Held.Kind, {x, sight.Held.Center.y}, sight.RadiusOf(sight.Held.Kind)}
    {
        for (const Sight::Fruit& fruit : sight.Pile)
            _pile.push_back({fruit.Kind, fruit.Center, sight.RadiusOf(fruit.Kind)});
        for (const Outline& part : sight.Crate) {
            _pile.push_back(part.IsRound ? Shape{.Center = part.Center, .Radius = part.HalfSize.x}
                                         : Shape{.Center = part.Center, .HalfBox = part.HalfSize});
        }
        Fall();
        Roll();
        _worth = PER_UNIT_ROLLED * std::abs(_ball.Center.x - x);
        MergeAll();
        _worth += IsWantedNow() ? FOR_SERVING : WorthOfRestingPlace();
    }

    float Worth() const { return _worth; }

private:
    bool IsWantedNow() const { return _sight.WantedNow.contains(_ball.Kind); }
    ItemId NextSize() const { return _sight.Kinds.at(_ball.Kind).MergesInto; }

    /// Wanted, when nobody is seen to want anything that it could grow into.
    bool IsWorthKeeping() const
    {
        const auto wantsLarger = [&](const std::set<ItemId>& wanted) {
            return wanted.upper_bound(_ball.Kind) != wanted.end();
        };
        return IsWantedNow() || (_sight.WantedLater.contains(_ball.Kind) && !wantsLarger(_sight.WantedNow) &&
                                 !wantsLarger(_sight.WantedLater));
    }

    std::vector<Shape>::const_iterator FindWithin(float gap, ItemId kind) const
    {
        return std::ranges::find_if(_pile,
                                    [&](const Shape& other) { return other.Kind == kind && _ball.GapTo(other) < gap; });
    }

    /// Straight down, to the first thing in its way.
    void Fall()
    {
        float y = std::numeric_limits<float>::lowest();
        for (const Shape& other : _pile) {
            const float reach = _ball.Radius + other.Radius;
            const float across = std::abs(other.WayTo(_ball.Center).x);
            if (across < reach && other.Center.y < _ball.Center.y)
                y = std::max(y, other.Center.y + other.HalfBox.y + std::sqrt(reach * reach - across * across));
        }
        _ball.Center.y = y;
    }

    /// Downhill, until it is wedged or meets its twin.
    void Roll()
    {
        constexpr int MAX_STEPS = 60;
        constexpr float STEP = 0.08f;
        for (int step = 0; step < MAX_STEPS && FindWithin(TOUCHING, _ball.Kind) == _pile.end(); ++step) {
            const Vec2 before = _ball.Center;
            _ball.Center.y -= STEP;
            PushOut();
            PushOut();
            if (glm::distance(before, _ball.Center) < STEP / 10)
                return;
        }
    }

    void PushOut()
    {
        for (const Shape& other : _pile) {
            const Vec2 way = other.WayTo(_ball.Center);
            if (const float gap = _ball.GapTo(other); gap < 0 && way != Vec2(0))
                _ball.Center -= glm::normalize(way) * gap;
        }
    }

    void MergeAll()
    {
        for (auto twin = FindWithin(TOUCHING, _ball.Kind); twin != _pile.end() && NextSize() != ItemId::None;
             twin = FindWithin(TOUCHING, _ball.Kind)) {
            _worth += IsWorthKeeping() ? FOR_MERGING_AWAY : PER_MERGE;
            _ball = {NextSize(), Lerp(_ball.Center, twin->Center, 0.5f), _sight.RadiusOf(NextSize())};
            _pile.erase(twin);
            if (IsWantedNow())
                return;
            Roll();
        }
    }

    float WorthOfRestingPlace() const
    {
        const auto isBuried = [&](const Shape& other) {
            return other.Kind != ItemId::None && other.Radius < _ball.Radius && other.Center.y < _ball.Center.y &&
                   std::abs(other.Center.x - _ball.Center.x) < _ball.Radius + other.Radius / 2 &&
                   _ball.GapTo(other) < _ball.Radius;
        };
        // The smallest belong at the right wall, and whatever is four times their size at the left one.
        const float bigness = Clamp01((_ball.Radius / _sight.Kinds.begin()->second.Radius - 1) / 3);
        const float side = Lerp(_sight.Right, _sight.Left, bigness);

        return (FindWithin(NEARBY, _ball.Kind) != _pile.end() ? FOR_NEARBY_TWIN : 0) +
               (NextSize() != ItemId::None && FindWithin(NEARBY, NextSize()) != _pile.end() ? FOR_NEXT_SIZE_UP : 0) +
               PER_BURIED_FRUIT * static_cast<float>(std::ranges::count_if(_pile, isBuried)) +
               PER_UNIT_OF_HEIGHT * _ball.Center.y + PER_UNIT_OFF_ITS_SIDE * std::abs(_ball.Center.x - side);
    }

    const Sight& _sight;
    Shape _ball;
    std::vector<Shape> _pile; ///< With the crate's parts, which are of no kind.
    float _worth = 0;
};

} // namespace

float AimCarefully(const Sight& sight)
{
    const float radius = sight.RadiusOf(sight.Held.Kind);
    const auto xOf = [&](int place) {
        return Lerp(sight.Left + radius, sight.Right - radius, static_cast<float>(place) / LAST_PLACE);
    };
    std::array<float, LAST_PLACE + 1> worth{};
    for (int place = 0; place <= LAST_PLACE; ++place)
        worth.at(place) = Forecast(sight, xOf(place)).Worth();

    // A good place between two bad ones is a graze, or a lucky guess.
    const auto soundWorth = [&](int place) {
        return worth.at(place) +
               NEIGHBOURS_SHARE * (worth.at(std::max(place - 1, 0)) + worth.at(std::min(place + 1, LAST_PLACE)));
    };
    int best = 0;
    for (int place = 1; place <= LAST_PLACE; ++place) {
        if (soundWorth(place) > soundWorth(best))
            best = place;
    }
    return xOf(best);
}

Aim AimOf(PlayerKind player, std::uint64_t seed)
{
    if (player == PlayerKind::Careful)
        return AimCarefully;
    // The world's generator starts from the same seed, and the place must not follow the kind that it draws.
    return [generator = RandomGenerator(~seed)](const Sight& sight) mutable {
        return generator.Range(sight.Left, sight.Right);
    };
}

} // namespace Playtest
