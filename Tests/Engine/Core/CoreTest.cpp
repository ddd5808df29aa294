/*
 * Pins down exact results of the core helpers: text formatting, easing and keyed curves, Euler
 * angles, events, the clock and random numbers. The formatting, curve, angle and event tests work
 * on plain values and objects. The clock and chance tests run on the WorldTest fixture, whose
 * current world they step or replace with a seeded one.
 */
#include "Tests/Support/WorldTest.h"

#include "Engine/Core/Curve.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Names.h"
#include "Engine/Core/Random.h"

#include <set>

namespace Tests {
namespace {

using namespace Engine;

TEST(FormatTest, FillsPlaceholders)
{
    EXPECT_EQ(Format("{1}{0} {{{2}}}", {7, "Level ", 2.0f}), "Level 7 {2}");
    // The zeros set a least number of digits, sign not counted, so 115 stays whole and -5 becomes
    // -05.
    EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", {1, 115, -5}), "01:115:-05");
    // 0.125 rounds up to 0.13, and -0.001 rounds to zero without keeping its minus sign.
    EXPECT_EQ(Format("{0:F2} {1:F2} {2:F2} {3}", {0.125f, 3, -0.001f, 0.1f}), "0.13 3.00 0.00 0.1");
}

TEST(FormatTest, RejectsMalformedPatterns)
{
    for (const char* pattern : {"{", "a}", "{}", "{1}", "{x}", "{-1}", "{0:}", "{0:Q}", "{0:F}", "{0 {0}"})
        EXPECT_THROW(Format(pattern, {1}), FormatError) << pattern;
}

TEST(CurveTest, EveryEaseRunsFromZeroToOneWithoutJumps)
{
    for (const std::string& name : NamesOf<Ease>()) {
        const Ease ease = *ParseEnum<Ease>(name);
        EXPECT_EQ(Evaluate(ease, 0), 0) << name;
        EXPECT_EQ(Evaluate(ease, 1), 1) << name;
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.02f) << name;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.09f);
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting)
{
    const Curve curve({{0, 0}, {0.1f, 0.9f}, {1, 1}, {2, 0.5f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(3), 0.5f);
    // The check stops short of 1 because the curve falls from there to 0.5.
    for (float time = 0; time < 0.99f; time += 0.01f)
        ASSERT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.01f)) << time;
    EXPECT_FLOAT_EQ(Curve({{1, 2}, {3, 6}}).Evaluate(1.5f), 3);
}

TEST(MathTest, EulerAnglesTurnAboutZThenXThenY)
{
    EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * Axis::FORWARD, Axis::DOWN));
    EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * Axis::FORWARD, Axis::RIGHT));
    // Z takes right to up, X takes up to forward and Y takes forward back to right; another order
    // would end elsewhere.
    EXPECT_TRUE(IsNear(FromEuler({90, 90, 90}) * Axis::RIGHT, Axis::RIGHT));
    EXPECT_TRUE(IsNear(ToEuler(FromEuler({-20, 200, 0})), {340, 200, 0}));
    // With X at 90, Y and Z turn about one axis, so just their difference, 50 - 20 = 30, survives,
    // given to Y.
    EXPECT_TRUE(IsNear(ToEuler(FromEuler({90, 50, 20})), {90, 30, 0}, 0.01f));
    EXPECT_TRUE(IsNear(ToEuler(Lerp(FromEuler({0, 350, 0}), FromEuler({0, 30, 0}), 0.5f)), {0, 10, 0}));
    EXPECT_EQ(AngleBetween(350, 10), 20);
    EXPECT_EQ(AngleBetween(180, 0), 180);
}

// The first raise gives "ab": b still runs although a has just unsubscribed it, c is skipped
// because its subscriber is gone, and d waits. The second gives "ad", with the d added during it
// waiting again.
TEST(EventTest, RaiseWalksTheLivingSubscribersItStartedWith)
{
    Event<int> event;
    Object subscriber;
    auto shortLived = std::make_unique<Object>();
    std::string calls;
    Subscription second{};
    event.Subscribe(&subscriber, [&](int) {
        calls += 'a';
        event.Unsubscribe(second);
        shortLived.reset();
        event.Subscribe(&subscriber, [&](int) { calls += 'd'; });
    });
    second = event.Subscribe(&subscriber, [&](int) { calls += 'b'; });
    event.Subscribe(shortLived.get(), [&](int) { calls += 'c'; });

    event.Raise(0);
    event.Raise(0);
    EXPECT_EQ(calls, "abad");
}

TEST(EventTest, AHandlerMayFreeTheEventThatIsCallingIt)
{
    auto event = std::make_unique<Event<>>();
    const Object subscriber;
    int calls = 0;
    for (int handler = 0; handler < 2; ++handler) {
        event->Subscribe(&subscriber, [&] {
            // The handler goes on to use its capture after this, so Raise has to keep the handlers
            // alive without the event.
            event.reset();
            ++calls;
        });
    }
    event->Raise();
    EXPECT_EQ(calls, 2);
}

using ClockAndChanceTest = WorldTest;

TEST_F(ClockAndChanceTest, ALongFrameIsCappedInGameTimeOnly)
{
    const UtcTime start = Time::UtcNow();
    World::Current().Step(3);
    EXPECT_EQ(Time::Delta(), Time::MAX_DELTA);
    EXPECT_NEAR(Time::Now(), 0.1, 1e-6);
    EXPECT_EQ(Time::UnscaledDelta(), 3);
    EXPECT_EQ(Time::UtcNow() - start, std::chrono::seconds(3));
    EXPECT_EQ(Time::Frame(), 1);
}

TEST_F(ClockAndChanceTest, DrawsFollowTheSeedAndStayInRange)
{
    const auto draw = [this](std::uint64_t seed) {
        NewWorld({.Seed = seed});
        std::vector<int> numbers(100);
        // The upper bound is left out, so the draws are -1, 0 and 1.
        std::ranges::generate(numbers, [] { return Random::Range(-1, 2); });
        return numbers;
    };
    const std::vector<int> numbers = draw(5);
    EXPECT_EQ(numbers, draw(5));
    EXPECT_NE(numbers, draw(6));
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_THROW(Random::Pick(std::vector<int>()), std::out_of_range);
}

} // namespace
} // namespace Tests
