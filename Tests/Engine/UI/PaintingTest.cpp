/*
 * Checks painting at two levels: one test captures real pixels from an offscreen view, the others
 * look at the quads that a canvas tree submits. Quads are gathered from the canvas made last, so
 * those left from earlier rounds of a loop don't count.
 */
#include "Tests/Engine/UI/CanvasTest.h"

#include "Engine/Platform/OffscreenView.h"
#include "Engine/UI/CanvasPainter.h"
#include "Engine/UI/UIGroup.h"

namespace Tests {
namespace {

using namespace Engine;

class PaintingTest : public CanvasTest {
protected:
    std::vector<Quad> Paint() const
    {
        std::vector<Quad> quads;
        PaintTree(*Root, quads);
        return quads;
    }

    // Takes two opposite corners, so it gives the size of a quad that isn't turned.
    static Vec2 SizeOf(const Quad& quad) { return quad.Corners[2] - quad.Corners[0]; }
};

TEST_F(PaintingTest, ACutOutDarkensEverythingButItsHoleAndLeavesNoTrace)
{
    // The view is a tenth of the default screen, so the hole has its centre at (54, 96) and a
    // radius of 30 pixels.
    OffscreenView view({108, 192});
    Show(R"(
  Paper: {rect: fill, components: {Image: {}}}
  Hole:
    rect: {size: 600}
    components: {Image: {sprite: Sprites/UI/Circle}, Mask: {showGraphic: false}}
    children:
      Shade: {rect: {size: 4000}, components: {OutsideImage: {color: [0, 0, 0, 0.75]}}}
  Window:
    rect: {size: 200, position: [0, -300]}
    components: {Image: {}, Mask: {}}
    children:
      Red: {rect: {size: 4000}, components: {Image: {color: "#ff0000"}}})");
    const Picture picture = view.Capture();

    EXPECT_EQ(picture.At(54, 96), WHITE);
    EXPECT_NEAR(picture.At(5, 5).G, 0.25f, 0.01f);
    // This point is 27 pixels off the centre both ways, inside the square of the sprite but about
    // 38 from the centre, so beyond the circle. White under a shade of 0.75 leaves 0.25.
    EXPECT_NEAR(picture.At(81, 123).G, 0.25f, 0.01f) << "the hole is round";
    // The window spans y from 56 to 76 and the hole's rim crosses it at 66, so one point lies on
    // each side. Stencil values left by the first mask would spoil one of them.
    for (const int y : {60, 73})
        EXPECT_EQ(picture.At(54, y), (Color{1, 0, 0, 1})) << "a later mask works on both sides of the hole's rim";
}

TEST_F(PaintingTest, GroupsMultiplyAndNothingInvisibleIsSubmitted)
{
    Show(R"(
  Outer:
    rect: fill
    components: {UIGroup: {alpha: 0.5}, Image: {alpha: 0}}
    children:
      Inner: {rect: fill, components: {UIGroup: {alpha: 0.5}, Image: {alpha: 0.8}}}
      Off: {rect: fill, components: {Image: {enabled: false}}})");
    ASSERT_EQ(Paint().size(), 1U);
    // Both groups and the image multiply: 0.5 * 0.5 * 0.8 = 0.2. The image with alpha 0 and the
    // disabled one add no quad.
    EXPECT_FLOAT_EQ(Paint()[0].Tint.A, 0.2f);

    FindPropertyWriter(At("Outer").Get<UIGroup>(), "alpha")(Vec4(0));
    EXPECT_TRUE(Paint().empty());
}

TEST_F(PaintingTest, AnImageTakesTheShapeOfItsMode)
{
    struct Case {
        std::string_view Fields;
        Vec2 Size;
        Vec2 ShareOfSprite;
    };
    // The sprite is square. Fit shrinks it to the height of 100; Cover widens it to 400 and shows
    // the quarter of its height that fits; Filled cuts both the quad and the sprite to a quarter
    // of their width.
    const Case cases[] = {
        {"mode: Stretch", {400, 100}, {1, 1}},
        {"mode: Fit", {100, 100}, {1, 1}},
        {"mode: Cover", {400, 100}, {1, 0.25f}},
        {"mode: Filled, fill: 0.25", {100, 100}, {0.25f, 1}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Fields);
        Show(fmt::format("\n  It: {{rect: {{size: [400, 100]}}, components: {{Image: {{sprite: {}, {}}}}}}}",
                         "Sprites/UI/Circle", each.Fields));
        ASSERT_EQ(Paint().size(), 1U);
        EXPECT_EQ(SizeOf(Paint()[0]), each.Size);
        EXPECT_EQ(Paint()[0].Uv.Size(), each.ShareOfSprite);
    }
}

TEST_F(PaintingTest, SlicedCornersKeepTheirShape)
{
    AddFile("Sprites/UI/Circle", "{type: Sprite, border: 20}");
    Show("\n  It: {rect: {size: [400, 100]}, components: {Image: {sprite: Sprites/UI/Circle}}}");
    ASSERT_EQ(Paint().size(), 9U);
    EXPECT_EQ(SizeOf(Paint()[0]), Vec2(20, 20));
    // Quad 4 is the middle one: 400 and 100 less two borders of 20 each.
    EXPECT_EQ(SizeOf(Paint()[4]), Vec2(360, 60));

    // Two borders of 20 don't fit into a height of 20, so they are halved. The width has room
    // enough but is halved too, which keeps the corners square.
    At("It").Get<UITransform>().SetExtraSize({400, 20});
    EXPECT_EQ(SizeOf(Paint()[0]), Vec2(10, 10));
}

} // namespace
} // namespace Tests
