/*
 * Checks a smooth path through the nodes of a small road, along with the follower and the ribbon
 * that use it. The fixture spawns the road afresh for each test, with four unevenly spaced nodes
 * one unit above the ground. Percentages run from 0 to 1 along the whole path, and the tests
 * mostly get them from a node's number.
 */
#include "Tests/Support/WorldTest.h"

#include "Engine/Rendering/DrawQueue.h"
#include "Engine/Splines/SmoothPath.h"
#include "Engine/Splines/SplineDrawer.h"
#include "Engine/Splines/SplineFollower.h"

namespace Tests {
namespace {

using namespace Engine;

class SplineTest : public WorldTest {
protected:
    SceneObject& _road = Spawn(R"(
        position: [0, 1, 0]
        components:
          SplineDrawer: {spline: Nodes, width: 2, lift: 0.5}
        children:
          Marker: {active: false, components: {SplineFollower: {spline: ../Nodes}}}
          Nodes:
            components: {Spline: {}}
            children: {A: {}, B: {position: [0, 0, 4]}, C: {position: [0, 0, 5]}, D: {position: [6, 0, 9]}})");
    // Found through the road, so it must be declared after it: members are initialised in the
    // order of their declaration.
    Spline& _spline = *_road.FindInTree<Spline>();
};

TEST_F(SplineTest, RunsSmoothlyThroughItsNodesAndClampsWhatLiesOutside)
{
    // Four nodes bound three stretches, so a percentage times 3 is a place on the path. Clamping
    // lets the caller step just past either end.
    const auto directionAt = [points = _spline.Points()](float percentage) {
        return DirectionOnPath(points, Clamp01(percentage) * 3);
    };
    // Runs one past both ends: -1 must give A, and 4 must give D.
    for (int point = -1; point <= 4; ++point) {
        const SceneObject& node = *_spline.NodeAt(point);
        const float percentage = _spline.PercentageAt(point);
        EXPECT_EQ(node.Name()[0], 'A' + std::clamp(point, 0, 3));
        EXPECT_TRUE(IsNear(_spline.PositionAt(percentage), node.GetTransform().Position()));
        // The directions just before and just after a node must agree, or the path would have a
        // kink there.
        EXPECT_TRUE(IsNear(directionAt(percentage - 1e-4f), directionAt(percentage + 1e-4f), 0.01f));
    }
    // The nodes' z rises from 0 over 4 and 5 to 9. With so short a stretch between two long ones,
    // a smooth curve could overshoot and turn back.
    for (int step = 0; step < 100; ++step)
        EXPECT_GT(directionAt(static_cast<float>(step) / 100).z, 0) << "It doubles back at " << step;

    const Spline& empty = Spawn("components: {Spline: {}}").Get<Spline>();
    EXPECT_EQ(empty.NodeAt(0), nullptr);
    EXPECT_EQ(empty.PercentageAt(1), 0);
    EXPECT_TRUE(IsNear(empty.PositionAt(0.5f), {}));
}

TEST_F(SplineTest, AnInactiveFollowerMovesAtOnce)
{
    auto& follower = *_road.FindInTree<SplineFollower>();
    follower.SetPercentage(_spline.PercentageAt(2));
    // There is no step in between, and the marker is inactive, so setting the percentage must move
    // it by itself. C's (0, 0, 5) is raised by the road's 1.
    EXPECT_TRUE(IsNear(follower.GetTransform().Position(), {0, 1, 5}));
}

TEST_F(SplineTest, TheDrawnRibbonStopsAtItsEndWithARoundTip)
{
    _road.Get<SplineDrawer>().SetEnd(_spline.PercentageAt(1));
    DrawQueue queue;
    queue.Gather();
    ASSERT_EQ(queue.SceneRuns().size(), 1U);

    // Begins inside out, so that the first corner sets both ends.
    Bounds covered{Vec3(100), Vec3(-100)};
    for (const Quad& quad : queue.QuadsOf(queue.SceneRuns().front())) {
        for (const Vec3& corner : quad.Corners)
            covered = {glm::min(covered.Min, corner), glm::max(covered.Max, corner)};
    }
    // Half the width of 2 reaches 1 to each side and 1 beyond both ends: from A at z 0 to -1, and
    // from B at z 4 to 5. The height is the road's 1 plus the lift of 0.5.
    EXPECT_TRUE(IsNear(covered.Min, {-1, 1.5f, -1}));
    EXPECT_TRUE(IsNear(covered.Max, {1, 1.5f, 5}));
}

} // namespace
} // namespace Tests
