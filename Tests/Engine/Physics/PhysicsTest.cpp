/*
 * Drops, throws, shakes and removes balls and checks contacts, step timing, repeatability and ray
 * casts. Tests spawn a floor or crate from text, add balls through the fixture's helpers, run the
 * world and compare transforms, velocities or contact counts. Bodies collide in the xy plane
 * whatever their z, while rays use all three axes.
 */
#include "Engine/Physics/Physics.h"

#include "Tests/Support/WorldTest.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"

#include <cmath>

namespace Tests {
namespace {

using namespace Engine;

// The top face lies at y = 0, so a ball at rest on it has its centre at the height of its radius.
constexpr const char* FLOOR = "components: {BoxCollider: {center: [0, -0.5, 0], size: [20, 1, 1]}}";

/// Four wide inside, with thin walls.
constexpr const char* CRATE = R"(
components:
  Body: {kinematic: true}
  ClipPlayer:
    clip:
      loop: true
      tracks:
        - {field: position, keys: [[0, 0], [0.1, [0.8, 0.4, 0]], [0.3, [-0.8, -0.2, 0]], [0.4, 0]]}
        - {field: rotation, keys: [[0, 0], [0.1, [0, 0, -8]], [0.3, [0, 0, 8]], [0.4, 0]]}
children:
  Floor: {position: [0, -0.1, 0], components: {BoxCollider: {size: [4.4, 0.2, 1]}}}
  Lid: {position: [0, 10.1, 0], components: {BoxCollider: {size: [4.4, 0.2, 1]}}}
  Left: {position: [-2.1, 5, 0], components: {BoxCollider: {size: [0.2, 10.4, 1]}}}
  Right: {position: [2.1, 5, 0], components: {BoxCollider: {size: [0.2, 10.4, 1]}}}
)";

class PhysicsTest : public WorldTest {
protected:
    Body& Ball(Vec3 position, float radius = 0.5f)
    {
        SceneObject& ball = Spawn("components: {SphereCollider: {}, Body: {}}");
        ball.GetTransform().SetPosition(position);
        // The default sphere has radius 0.5 at scale 1, so the scale is the diameter.
        ball.GetTransform().SetLocalScale(Vec3(2 * radius));
        return ball.Get<Body>();
    }

    /// Sixty balls that have settled in the crate.
    std::vector<Body*> Pile()
    {
        std::vector<Body*> balls;
        for (int i = 0; i < 60; ++i) {
            // Twelve rows of five, with centres from (-1.5, 0.5) to (1.5, 8.75). Even a ball of
            // radius 0.45 starts clear of the walls at 2 and the lid at 10, but neighbours only
            // 0.75 apart may overlap until the run below has spread them.
            const Vec3 place(-1.5f + 0.75f * float(i % 5), 0.5f + 0.75f * std::floor(float(i) / 5), 0);
            balls.push_back(&Ball(place, Random::Range(0.12f, 0.45f)));
        }
        Run(2);
        return balls;
    }

    // Takes each centre into the crate's own space, so that a shifted or tilted crate is judged
    // rightly. Only the centre decides: a ball pressed partly into a wall still counts as inside.
    static int CountOutside(const SceneObject& crate, const std::vector<Body*>& balls)
    {
        return static_cast<int>(std::ranges::count_if(balls, [&](const Body* ball) {
            return !Rect{{-2, 0}, {2, 10}}.Contains(
                Vec2(crate.GetTransform().ToLocal(ball->GetTransform().Position())));
        }));
    }
};

TEST_F(PhysicsTest, ABallRestsOnTheFloorAndReportsOneContactEveryFrame)
{
    SceneObject& floor = Spawn(FLOOR);
    // The floor reaches only to z = 0.5 and the ball is at z = 3, so it can land only because
    // collisions leave out depth.
    Body& ball = Ball({1, 2, 3}, 0.25f);
    int began = 0;
    int stayed = 0;
    ball.ContactBegan.Subscribe(&floor, [&](SceneObject& other) { began += &other == &floor; });
    ball.ContactStayed.Subscribe(&floor, [&](SceneObject&) { ++stayed; });
    Run(2);
    EXPECT_TRUE(IsNear(ball.GetTransform().Position(), {1, 0.25f, 3}, 0.02f));
    EXPECT_EQ(began, 1);
    for (int frame = 0; frame < 600; ++frame) {
        stayed = 0;
        Step();
        ASSERT_EQ(stayed, 1);
    }
}

TEST_F(PhysicsTest, FramesOfAboutOneStepGetOneEachWithoutLosingTime)
{
    const Body& ball = Ball({});
    // In free fall each fixed step adds gravity times its length to the velocity, so this quotient
    // counts the steps taken: three steps give 3. A floor would spoil the count.
    const auto stepsTaken = [&] { return std::lround(ball.Velocity().y / (Physics::GRAVITY.y * Time::FIXED_STEP)); };
    for (int frame = 1; frame <= 50; ++frame) {
        // A plain accumulator would give the first frame, at 0.95 of a step, no step at all.
        World::Current().Step(FRAME_SECONDS * (frame % 2 == 1 ? 0.95 : 1.05));
        ASSERT_EQ(stepsTaken(), frame);
    }

    // Here one step a frame would drift from the clock: 100 frames are worth 90 steps at 0.9 and
    // 115 at 1.15. The count may stray by about one step.
    for (const double share : {0.9, 1.15}) {
        for (int frame = 0; frame < 100; ++frame)
            World::Current().Step(FRAME_SECONDS * share);
        EXPECT_NEAR(stepsTaken(), Time::Now() / FRAME_SECONDS, 1.01) << share;
    }
}

TEST_F(PhysicsTest, AHeldBallIsGrownMovedAndThrownInOneCall)
{
    Spawn(FLOOR);
    SceneObject& ball = Spawn(R"(
scale: 0
components: {Body: {kinematic: true, mass: 2}, SphereCollider: {enabled: false}})");
    Body& body = ball.Get<Body>();
    Step(2);

    ball.GetTransform().SetLocalScale(Vec3(2));
    ball.GetTransform().SetPosition({3, 5, 0});
    body.SetKinematic(false);
    ball.Get<Collider>().SetEnabled(true);
    // An impulse of 10 on a mass of 2 changes the speed by 5. The step that follows adds a
    // sixtieth of a second of gravity.
    body.AddImpulse({0, -10, 0});
    Step();
    EXPECT_TRUE(IsNear(body.Velocity(), Vec3(0, -5, 0) + Physics::GRAVITY / 60.0f));

    body.SetKinematic(true);
    const Vec3 frozen = ball.GetTransform().Position();
    Run(0.5);
    EXPECT_EQ(ball.GetTransform().Position(), frozen);
    body.SetKinematic(false);
    // The body starts again from rest; the speed it had before the freeze must not come back.
    EXPECT_EQ(body.Velocity(), Vec3(0));
    Run(2);
    EXPECT_TRUE(IsNear(ball.GetTransform().Position(), {3, 1, 0}, 0.02f));

    // Moves and shrinks a resting body through its transform alone. Its new resting height of 0.5
    // shows that the collider shrank too.
    ball.GetTransform().SetPosition({-4, 3, 0});
    ball.GetTransform().SetLocalScale(Vec3(1));
    Run(2);
    EXPECT_TRUE(IsNear(ball.GetTransform().Position(), {-4, 0.5f, 0}, 0.02f));
}

TEST_F(PhysicsTest, AContactHandlerMayTakeEitherSideAway)
{
    // The last way puts the ball under an inactive parent and destroys that parent, ball included,
    // while the contact is still being reported.
    const std::function<void(SceneObject&)> removals[] = {
        [](SceneObject& ball) { ball.SetActive(false); },
        [](SceneObject& ball) { ball.Get<Collider>().SetEnabled(false); },
        [](SceneObject& ball) {
            SceneObject& pool = SceneObject::Create("Pool");
            pool.SetActive(false);
            ball.GetTransform().SetParent(&pool.GetTransform());
            pool.Destroy();
        },
    };
    for (const auto& remove : removals) {
        NewWorld();
        int merges = 0;
        // At radius 0.5 all three balls overlap, as the farthest centres are 0.9 apart. The first
        // contact removes both its balls, so neither the other side's handler nor a contact with
        // the third ball may follow.
        for (const float x : {0.0f, 0.9f, 0.45f}) {
            Body& ball = Ball({x, 0, 0});
            ball.ContactBegan.Subscribe(&ball, [&](SceneObject& other) {
                ++merges;
                remove(other);
                remove(ball.Owner());
            });
        }
        // This one frame spans several fixed steps, so a removed ball must stay out of the later
        // ones too.
        World::Current().Step(0.1);
        Step();
        EXPECT_EQ(merges, 1);
    }
}

TEST_F(PhysicsTest, AShakenCrateLosesNoBallAtAnyFrameRate)
{
    const std::vector<double> rhythms[] = {{1.0 / 60}, {1.0 / 144}, {1.0 / 24}, {0.1}, {0.1, 0.004, 0.017, 0.017}};
    for (std::uint64_t seed = 0; const auto& frames : rhythms) {
        NewWorld({.Seed = ++seed});
        SceneObject& crate = Spawn(CRATE);
        const auto balls = Pile();
        crate.Get<ClipPlayer>().Play();
        float fastest = 0;
        // The pile has used the first 2 seconds, so the shaking lasts about 3.
        for (std::size_t frame = 0; Time::Now() < 5; ++frame) {
            World::Current().Step(frames[frame % frames.size()]);
            fastest = std::max(fastest, glm::length(balls[0]->Velocity()));
        }
        crate.Get<ClipPlayer>().SetEnabled(false);
        Run(1);
        // Makes sure the shaking reached the balls, since a crate at rest would prove nothing.
        EXPECT_GT(fastest, 3) << "rhythm " << seed;
        EXPECT_EQ(CountOutside(crate, balls), 0) << "rhythm " << seed;
    }
}

TEST_F(PhysicsTest, ALargeBallThatAppearsInThePilePushesNoneThroughTheWalls)
{
    const SceneObject& crate = Spawn(CRATE);
    auto balls = Pile();
    // The last two places put the ball partly through a side wall and the floor: -1.7 - 1.1 = -2.8
    // lies beyond the left wall's outer face at -2.2.
    for (const Vec3& place : {Vec3(0, 1, 0), Vec3(-1.7f, 0.3f, 0), Vec3(1.8f, 0.2f, 0)}) {
        balls.push_back(&Ball(place, 1.1f));
        Run(1);
    }
    EXPECT_EQ(CountOutside(crate, balls), 0);
}

TEST_F(PhysicsTest, TheSameSeedGivesTheSamePile)
{
    const auto play = [this] {
        NewWorld({.Seed = 7});
        Spawn(CRATE).Get<ClipPlayer>().Play();
        std::vector<Vec3> places;
        for (const Body* ball : Pile())
            places.push_back(ball->GetTransform().Position());
        return places;
    };
    // The floats are compared exactly, so the random radii and the whole simulation have to
    // repeat.
    EXPECT_EQ(play(), play());
}

TEST_F(PhysicsTest, RaysFindTheNearestRunningColliderIn3D)
{
    const SceneObject& scene = Spawn(R"(
children:
  Ball: {position: [0, 0, 10], scale: 2, components: {SphereCollider: {}}}
  Wall: {position: [0, 0, 20], rotation: [0, 90, 0], components: {BoxCollider: {size: [2, 4, 6], solid: false}}}
  Off: {position: [0, 0, 3], components: {SphereCollider: {enabled: false}}}
  Ghost: {position: [0, 0, 5], layer: NoRays, components: {SphereCollider: {}}})");
    // The ball has radius 1, so its near side is at 9. The turned wall is 6 wide and 2 deep, with
    // its face at 19. A ray that starts inside a collider does not hit it, which is why the one
    // from 9.5 goes on to the wall. Off and Ghost stand in front of both and must be passed over.
    const struct {
        Vec3 Origin;
        float Reach;
        const char* Target;
        float Distance;
    } cases[] = {
        {{0, 0, 0}, 100, "Ball", 9}, {{2.5f, 0, 0}, 100, "Wall", 19}, {{0, 0, 9.5f}, 100, "Wall", 9.5f},
        {{0, 0, 0}, 8, nullptr},     {{0, 2.1f, 0}, 100, nullptr},    {{0, 0, 20}, 100, nullptr},
    };
    for (const auto& [origin, reach, target, distance] : cases) {
        // A miss becomes an empty hit, so the cases without a target expect null and a distance of
        // 0.
        const RayHit hit = Physics::CastRay({origin, Axis::FORWARD}, reach).value_or(RayHit{});
        EXPECT_EQ(hit.Target, target ? scene.FindChild(target) : nullptr);
        EXPECT_NEAR(hit.Distance, distance, 1e-3f);
    }
}

} // namespace
} // namespace Tests
