/*
 * Checks the small helpers that the game scripts share, from raising events and shuffling to
 * curve-driven motion and clip lookup. Most tests build what they need in the fixture's world,
 * call a helper and, where its effect takes time, move on with Step or Run before they look. The
 * saturating sums need no world and are settled at compile time.
 */
#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Attributes/FieldAttributes.h"
#include "Game/Scripts/Common/Extensions/ActionExtensions.h"
#include "Game/Scripts/Common/Extensions/ActorExtensions.h"
#include "Game/Scripts/Common/Extensions/AnimatorExtensions.h"
#include "Game/Scripts/Common/Extensions/BoundEventExtensions.h"
#include "Game/Scripts/Common/Extensions/IEnumerableExtensions.h"
#include "Game/Scripts/Common/Extensions/TransformExtensions.h"
#include "Game/Scripts/Common/Extensions/VectorExtensions.h"
#include "Game/Scripts/Common/LegacyAnimationPlayer.h"
#include "Game/Scripts/Common/Saturating.h"
#include "Game/Scripts/Localization/RequireOneOfComponentsAttribute.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"

#include <map>

namespace Tests {
namespace {

using namespace Engine;
using namespace Game::Scripts::Common;
using namespace Game::Scripts::Common::Extensions;
using HelpersTest = WorldTest;
using Limits = std::numeric_limits<int>;

static_assert(SaturatingAdd(Limits::max(), 1) == Limits::max());
static_assert(SaturatingAdd(-2, Limits::min()) == Limits::min());
// With opposite signs the sum of 2147483647 and -2147483648 fits, so it must come out unclamped.
static_assert(SaturatingAdd(Limits::max(), Limits::min()) == -1);

TEST_F(HelpersTest, RaisingToleratesThatNobodyListens)
{
    // Calling an empty std::function throws std::bad_function_call, so the helper has to test for
    // one first.
    SafeInvoke(std::function<void()>{});
    SafeInvoke(static_cast<const BoundEvent*>(nullptr));

    Event<int, int, float> event;
    SaveInvoke(event, 0, 0, 0);
    const Object listener;
    float heard = 0;
    // Separate decimal places, 1 * 100 + 2 * 10 + 3 = 123, expose a swapped or lost argument.
    event.Subscribe(&listener, [&](int a, int b, float c) { heard = float(a * 100 + b * 10) + c; });
    SaveInvoke(event, 1, 2, 3);
    EXPECT_EQ(heard, 123);
}

TEST_F(HelpersTest, BothShufflesGiveEveryOrderEquallyOften)
{
    const std::vector source{1, 2, 3};
    // The range is made once but walked in each round, so a new walk must draw a new order;
    // otherwise walked would hold a single key.
    auto lazy = Shuffle(source);
    std::map<std::vector<int>, int> walked, inPlace;
    for (int round = 0; round < 6000; ++round) {
        ++walked[{lazy.begin(), lazy.end()}];
        std::vector list = source;
        ShuffleList(list);
        ++inPlace[list];
    }

    for (const auto& counts : {walked, inPlace}) {
        EXPECT_EQ(counts.size(), 6U);
        for (const auto& [order, count] : counts) {
            EXPECT_TRUE(std::ranges::is_permutation(order, source));
            // 6000 rounds over 3! = 6 orders average 1000 each. The standard deviation is about
            // 29, so 90 allows roughly three of them.
            EXPECT_NEAR(count, 1000, 90);
        }
    }
}

TEST_F(HelpersTest, TheWorldsSeedDecidesAShuffle)
{
    const auto shuffledWith = [this](std::uint64_t seed) {
        NewWorld({.Seed = seed});
        std::vector list{1, 2, 3, 4, 5, 6, 7, 8};
        ShuffleList(list);
        return list;
    };
    EXPECT_EQ(shuffledWith(5), shuffledWith(5));
    EXPECT_NE(shuffledWith(5), shuffledWith(6));
}

TEST_F(HelpersTest, ADelayedMethodRunsLaterAndOnlyWhileItsActorIsActive)
{
    SceneObject& actor = SceneObject::Create("Actor");
    int calls = 0;
    CoroutineWithDelay(actor.GetTransform(), [&] { ++calls; }, 0);
    // Due at 1 second, after the actor is switched off at 0.5; if it still ran, calls would be 11.
    CoroutineWithDelay(actor.GetTransform(), [&] { calls += 10; }, 1);
    EXPECT_EQ(calls, 0);
    Run(0.5);
    actor.SetActive(false);
    Run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(HelpersTest, AnOvershootingCurveStretchesTheScaleButNotTheWay)
{
    Transform& transform = SceneObject::Create("Coin").GetTransform();
    transform.SetPosition({2, 0, 0});
    // The curve leaves the range 0 to 1 at both ends. The position clamps it, so x stays within 2
    // and 4 instead of ending at 4.4, while the scale takes the last value, 1.2, as it is.
    const Curve curve({{0, -0.5f}, {1, 1.2f}});
    PositionTo(transform, {4, 0, 0}, curve, 1);
    ScaleNoise(transform, Vec3(7), curve, 1);

    Step(2);
    EXPECT_TRUE(IsNear(transform.Position(), {2, 0, 0}));
    Run(1);
    EXPECT_TRUE(IsNear(transform.Position(), {4, 0, 0}));
    EXPECT_TRUE(IsNear(transform.LocalScale(), Vec3(1.2f)));
}

TEST_F(HelpersTest, AClipsLengthIsThatOfTheFirstWithExactlyItsName)
{
    const auto& animator = Spawn(R"(
components:
  Animator:
    controller:
      layers:
        - states:
            - {name: A, clip: {name: Hit, length: 2}}
            - {name: B, clip: {name: Hit, length: 3}}
)")
                               .Get<Animator>();
    EXPECT_EQ(GetClipLength(animator, "Hit"), 2);
    // Case counts, and a name without a match gives 0 instead of an exception.
    EXPECT_EQ(GetClipLength(animator, "hit"), 0);
}

TEST_F(HelpersTest, TheGroundPlaneIsXAndZ)
{
    // Fractions are cut towards zero: -1.7 becomes -1, where rounding down would give -2.
    EXPECT_EQ(XZToVector2({-1.7f, 5, 2.9f}), Vec2Int(-1, 2));
    EXPECT_EQ(Vector3XZ({1, 2, 3}), Vec3(1, 0, 3));
    EXPECT_EQ(ToVector3XZ({1, 2}), (std::array{1.0f, 0.0f, 2.0f}));
}

TEST_F(HelpersTest, OneRequiredInterfaceBecomesAListOfOne)
{
    const Game::Scripts::Attributes::RequireInterfaceAttribute attribute(typeid(Object));
    EXPECT_EQ(attribute.RequiredTypes, std::vector<std::type_index>{typeid(Object)});
}

TEST_F(HelpersTest, ABillboardCopiesTheCamerasRotationWhileThereIsOne)
{
    SceneObject& camera = Spawn("{rotation: [0, 90, 0], components: {Camera: {}}}");
    const Transform& sign = Spawn("{position: [0, 5, 0], components: {Billboard: {}}}").GetTransform();
    Step();
    EXPECT_TRUE(IsNear(sign.Forward(), Axis::RIGHT));
    camera.Destroy();
    // Without a camera the sign keeps its last rotation.
    Step(2);
    EXPECT_TRUE(IsNear(sign.Forward(), Axis::RIGHT));
}

TEST_F(HelpersTest, DataCanHaveAClipPlayedByName)
{
    const SceneObject& sign = Spawn("components: {ClipPlayer: {clip: {length: 5}}, LegacyAnimationPlayer: {}}");
    sign.Get<LegacyAnimationPlayer>().CallLater("Play", 1);
    // 0.9 and then 1.1 seconds bracket the delay of 1, and the clip of 5 seconds is still running
    // at the second check.
    Run(0.9);
    EXPECT_FALSE(sign.Get<ClipPlayer>().IsPlaying());
    Run(0.2);
    EXPECT_TRUE(sign.Get<ClipPlayer>().IsPlaying());
}

} // namespace
} // namespace Tests
