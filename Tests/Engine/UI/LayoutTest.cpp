/*
 * Lays out canvases written as text and compares the resulting edges, measured from the middle of
 * the screen, with numbers worked out by hand. Layout is settled either by a step of the world or
 * by an explicit rebuild, so edges are read after one of these.
 */
#include "Tests/Engine/UI/CanvasTest.h"

#include "Engine/UI/LayoutGroup.h"

namespace Tests {
namespace {

using namespace Engine;

class LayoutTest : public CanvasTest {
protected:
    /// Left, bottom, right and top, in pixels from the middle of the default screen.
    Vec4 EdgesOf(std::string_view path) const
    {
        const auto& rectangle = At(path).Get<UITransform>();
        const auto corner = [&](Vec2 local) { return Vec2(rectangle.ToWorld({local, 0})) - MIDDLE; };
        return {corner(rectangle.LocalRect().Min), corner(rectangle.LocalRect().Max)};
    }
};

TEST_F(LayoutTest, ACanvasCoversTheScreenFromTheStartAndFollowsIt)
{
    // The canvas scales by the smaller ratio of the screen to 1080 by 1920. Here that is 540 /
    // 1080 = 0.5, which puts the badge 50 pixels from the corner; at 2880 by 3840 it is 2, which
    // makes it 200.
    World::Get<Screen>().Size = {540, 1260};
    Show("\n  Badge: {rect: {anchor: [1, 1], position: [-100, -100], size: 50}}");
    EXPECT_TRUE(IsNear(At("Badge").GetTransform().Position(), {490, 1210, 0}));

    World::Get<Screen>().Size = {2880, 3840};
    Step();
    EXPECT_TRUE(IsNear(At("Badge").GetTransform().Position(), {2680, 3640, 0}));
}

TEST_F(LayoutTest, AGroupLinesUpItsActiveChildren)
{
    struct Case {
        std::string_view Group;
        Vec4 First;
        Vec4 Last;
    };
    // Padding is left, bottom, right, top. In the second case the 300 wide row is centred between
    // -300 and 290, so it starts at -155, and the 40 at the bottom lifts its middle to 20. With
    // expand, each child gets (600 - 20) / 2 = 290.
    const Case cases[] = {
        {"HorizontalLayout: {spacing: 20}", {-160, -20, -60, 20}, {-40, -30, 160, 30}},
        {"HorizontalLayout: {padding: [0, 40, 10, 0]}", {-155, 0, -55, 40}, {-55, -10, 145, 50}},
        {"HorizontalLayout: {expand: true, spacing: 20}", {-300, -20, -10, 20}, {10, -30, 300, 30}},
        {"VerticalLayout: {align: Start, stretch: true, padding: 10}", {-290, 150, 290, 190}, {-290, 90, 290, 150}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Group);
        // The hidden child would shift the others if it were counted, and the odd anchor and pivot
        // of the last one must not influence where it is put.
        Show(fmt::format(R"(
  Line:
    rect: {{size: [600, 400]}}
    components: {{{}}}
    children:
      First: {{rect: {{size: [100, 40]}}}}
      Hidden: {{rect: {{size: 500}}, active: false}}
      Last: {{rect: {{size: [200, 60], anchor: 0, pivot: 1}}}})",
                         each.Group));
        Step();
        EXPECT_EQ(EdgesOf("Line/First"), each.First);
        EXPECT_EQ(EdgesOf("Line/Last"), each.Last);
    }
}

TEST_F(LayoutTest, NestedGroupsSettleInOneRebuildAndThenRest)
{
    Show(R"(
  Page:
    rect: {size: [600, 0]}
    components: {VerticalLayout: {fitContent: true, stretch: true}}
    children:
      Section:
        rect: {size: 0}
        components: {VerticalLayout: {fitContent: true, stretch: true, spacing: 20}}
        children: {A: {rect: {size: 100}}, B: {rect: {size: 100}}}
      Footer: {rect: {size: 80}})");
    // The section needs 100 + 20 + 100 = 220, and with the footer's 80 the page becomes 300 high.
    // The outer height depends on the inner one, yet a single rebuild must get both right.
    LayoutGroup::Rebuild(Root->GetTransform());
    EXPECT_EQ(EdgesOf("Page"), Vec4(-300, -150, 300, 150));
    EXPECT_EQ(EdgesOf("Page/Section/B"), Vec4(-300, -70, 300, 30));

    const Transform& settled = At("Page/Section/B").GetTransform();
    const auto revision = settled.Revision();
    Step();
    // An unchanged revision shows that a settled layout isn't written again in each frame.
    EXPECT_EQ(settled.Revision(), revision);

    At("Page/Section/A").SetActive(false);
    Step();
    // Without A and its spacing the section is 100 high and the page 180, so the footer starts at
    // -90.
    EXPECT_EQ(EdgesOf("Page/Footer"), Vec4(-300, -90, 300, -10));
}

} // namespace
} // namespace Tests
