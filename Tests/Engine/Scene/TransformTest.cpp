/*
 * Checks placement in a tree of transforms, both in space and as rectangles on a screen. Each test
 * spawns objects from short YAML texts, moves, reparents or resizes one, and compares the
 * placements derived from it with values worked out by hand. Changes must show at once, without a
 * step of the world in between.
 */
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace Engine;

using TransformTest = WorldTest;

TEST_F(TransformTest, WorldPlacementFollowsEveryAncestor)
{
    SceneObject& root = Spawn(R"(
        position: [1, 0, 0]
        rotation: [0, 90, 0]
        scale: 2
        children: {Arm: {position: [0, 0, 1], children: {Hand: {position: [0, 1, 1]}}}}
    )");
    Transform& hand = root.FindChild("Arm/Hand")->GetTransform();
    // The hand's offset from the root is (0, 0, 1) + (0, 1, 1) = (0, 1, 2). Doubled it is (0, 2,
    // 4), turned by 90 degrees about Y it is (4, 2, 0), and the root's position makes it (5, 2,
    // 0).
    EXPECT_TRUE(IsNear(hand.Position(), {5, 2, 0}));
    EXPECT_TRUE(IsNear(hand.Forward(), Axis::RIGHT));
    EXPECT_TRUE(IsNear(hand.ToLocal(hand.ToWorld({1, 2, 3})), {1, 2, 3}));

    // The revision tells whether a placement may have changed: a step that moves nothing leaves it
    // alone, while turning an ancestor changes it.
    const auto revision = hand.Revision();
    Step();
    EXPECT_EQ(hand.Revision(), revision);
    root.GetTransform().SetEuler(Vec3(0));
    EXPECT_NE(hand.Revision(), revision);
    EXPECT_TRUE(IsNear(hand.Position(), {1, 2, 4}));
}

TEST_F(TransformTest, ReparentingKeepsTheChosenPlacement)
{
    Transform& parent = Spawn("{position: [1, 2, 3], rotation: [0, 0, 90], scale: 2}").GetTransform();
    Transform& child = Spawn("{position: [1, 4, 3], rotation: [0, 30, 0]}").GetTransform();

    child.SetParent(&parent);
    // The child lies (0, 2, 0) from the parent. Undoing the quarter turn about Z gives (2, 0, 0),
    // and undoing the scale of 2 gives (1, 0, 0).
    EXPECT_TRUE(IsNear(child.LocalPosition(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(child.Euler(), {0, 30, 0}));
    EXPECT_TRUE(IsNear(child.WorldScale(), Vec3(1)));
    // The child already hangs below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);

    child.SetParent(nullptr, Keep::Local);
    // Keeping the local placement turns the local (1, 0, 0) into the world position, so the child
    // jumps from (1, 4, 3).
    EXPECT_TRUE(IsNear(child.Position(), {1, 0, 0}));
    EXPECT_TRUE(parent.Children().empty());
}

TEST_F(TransformTest, AZeroScaleYieldsNoNaN)
{
    Transform& pool = Spawn("{position: [1, 2, 3], scale: 0}").GetTransform();
    Transform& fruit = Spawn("{position: 5, scale: 2}").GetTransform();
    fruit.SetParent(&pool);
    fruit.SetPosition(Vec3(7));
    // No local scale under a scale of zero can give the world scale of 2, so the fruit's own scale
    // stays as it was.
    EXPECT_TRUE(IsNear(fruit.LocalScale(), Vec3(2)));

    fruit.SetParent(nullptr);
    // The zero scale draws whatever lies below the pool to the pool's own position, so the 7 asked
    // for above is lost and the world scale kept here is 0.
    EXPECT_TRUE(IsNear(fruit.Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(fruit.Forward(), Axis::FORWARD));
    EXPECT_TRUE(IsNear(fruit.LocalScale(), Vec3(0)));
}

TEST_F(TransformTest, RectanglesFollowTheirAnchorsWhenAnAncestorIsResized)
{
    SceneObject& screen = Spawn(R"(
        rect: {pivot: 0, size: [1000, 2000]}
        children:
          Safe:
            rect: fill
            children:
              Title: {rect: {anchor: [0.5, 1], pivot: [0.5, 1], position: [0, -40], size: [300, 120]}}
              Frame: {rect: {anchorMin: 0, anchorMax: 1, size: -20}}
    )");
    auto& title = screen.FindChild("Safe/Title")->Get<UITransform>();
    auto& frame = screen.FindChild("Safe/Frame")->Get<UITransform>();
    // The anchor is at (0.5 * 1000, 1 * 2000) = (500, 2000), and the position adds (0, -40).
    EXPECT_TRUE(IsNear(title.Position(), {500, 1960, 0}));
    EXPECT_EQ(title.LocalRect().Min, Vec2(-150, -120));

    title.SetPosition({400, 1900, 0});
    EXPECT_EQ(title.AnchoredPosition(), Vec2(-100, -100));
    frame.SetExtraSize({-120, -20});
    frame.SetAnchoredPosition({50, 0});
    // Half of the extra size falls on either side of the centred pivot: 50 + 120 / 2 = 110 and 0 +
    // 20 / 2 = 10.
    EXPECT_EQ(frame.LowerOffset(), Vec2(110, 10));

    screen.Get<UITransform>().SetExtraSize({600, 800});
    // The anchor moves to (300, 800) and the anchored (-100, -100) stays. The frame's size becomes
    // 600 - 120 = 480 by 800 - 20 = 780.
    EXPECT_TRUE(IsNear(title.Position(), {200, 700, 0}));
    EXPECT_EQ(frame.Size(), Vec2(480, 780));
    EXPECT_TRUE(IsNear(frame.ToWorld({frame.LocalRect().Min, 0}), {110, 10, 0}));

    title.SetParent(&frame);
    EXPECT_TRUE(IsNear(title.Position(), {200, 700, 0}));
    // The frame spans (110, 10) to (590, 790), so the title's anchor on it is (350, 790), and
    // (200, 700) lies (-150, -90) from that.
    EXPECT_EQ(title.AnchoredPosition(), Vec2(-150, -90));
}

} // namespace
} // namespace Tests
