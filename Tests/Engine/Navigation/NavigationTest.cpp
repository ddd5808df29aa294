/*
 * Sends one agent across a small walled square and checks its path, arrival, refusals and
 * stopping. The scene is built anew for each test, which sets a destination, steps the world and
 * reads the walker's transform and the agent's velocity.
 */
#include "Tests/Support/WorldTest.h"

#include "Engine/Navigation/NavigationAgent.h"

namespace Tests {
namespace {

using namespace Engine;

class NavigationTest : public WorldTest {
protected:
    /// A wall across the middle with a gap on the right, and a strip at the far end that is cut off.
    SceneObject& Square = Spawn(R"(
position: [100, 0, 0]
components:
  NavigationArea:
    size: [10, 12]
    obstacles: [{center: [-1, 0], size: [8, 1]}, {center: [0, 4.5], size: [10, 0.5]}]
children:
  Walker: {position: [0, 0, -3], components: {NavigationAgent: {speed: 4}}})");
    NavigationAgent& Agent = *Square.FindInTree<NavigationAgent>();
    Transform& Walker = Agent.GetTransform();
};

TEST_F(NavigationTest, WalksRoundAnObstacleAtItsSpeedFacingTheWay)
{
    const Vec3 destination(96.123f, 0, 2.5f);
    Agent.SetDestination(destination);
    Step();
    EXPECT_NEAR(glm::length(Agent.Velocity()), 4, 0.01f);

    // The first obstacle in world space: centre (99, 0) and size 8 by 1 give x from 95 to 103,
    // which leaves a gap 2 wide before the edge at 105.
    const Rect wall{{95, -0.5f}, {103, 0.5f}};
    ASSERT_TRUE(RunUntil([&] {
        EXPECT_FALSE(wall.Contains({Walker.Position().x, Walker.Position().z}));
        return glm::distance(Walker.Position(), destination) <= Agent.StoppingDistance();
    }));
    // Round the wall's end the way is about 12.1 long, or 3 seconds at speed 4, which leaves
    // little room for a detour.
    EXPECT_LT(Time::Now(), 3.5);
    EXPECT_LT(Walker.Forward().x, -0.9f);
    EXPECT_EQ(Agent.Velocity(), Vec3(0));
}

TEST_F(NavigationTest, ArrivesAtTheVeryEdgeWithLongFrames)
{
    const Vec3 corner(105, 0, -6);
    Agent.SetDestination(corner);
    // The corner is 5.8 away and a frame covers 0.4, so about 15 of the 20 frames are needed.
    for (int frame = 0; frame < 20; ++frame)
        World::Current().Step(0.1);
    EXPECT_TRUE(IsNear(Walker.Position(), corner, Agent.StoppingDistance()));
}

TEST_F(NavigationTest, StaysAndLogsWhenThereIsNoWay)
{
    const Vec3 start = Walker.Position();
    // In the strip behind the second obstacle, outside the square, and inside the first obstacle.
    for (const Vec3& destination : {Vec3(100, 0, 5.5f), Vec3(120, 0, 0), Vec3(99, 0, 0)}) {
        Agent.SetDestination(destination);
        Step();
        EXPECT_EQ(TakeErrors().size(), 1U);
    }
    EXPECT_EQ(Walker.Position(), start);
}

TEST_F(NavigationTest, DisablingDropsTheDestination)
{
    Agent.SetDestination({104, 0, -3});
    // The goal is a full second's walk away, so the agent is still under way when it is disabled.
    Step(5);
    Agent.SetEnabled(false);
    EXPECT_EQ(Agent.Velocity(), Vec3(0));
    const Vec3 stop = Walker.Position();
    Agent.SetEnabled(true);
    Step(5);
    EXPECT_EQ(Walker.Position(), stop);
}

} // namespace
} // namespace Tests
