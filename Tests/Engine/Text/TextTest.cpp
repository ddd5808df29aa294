/*
 * Checks text from decoding and distance fields to layout and the finished picture. Most tests
 * write a label, capture an offscreen view and measure the boxes of the bright marks in it. Others
 * ask the label for its size, which needs no picture. A unit of the canvas covers half a pixel of
 * the view, so a box of 800 by 400 takes 400 by 200 pixels.
 */
#include "Tests/Engine/UI/CanvasTest.h"

#include "Engine/Platform/OffscreenView.h"
#include "Engine/Text/DistanceField.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/Label.h"

#include <glm/common.hpp>

namespace Tests {
namespace {

using namespace Engine;

/// The boxes of the bright marks in a picture that blank columns keep apart, from left to right.
std::vector<Rect> MarksIn(const Picture& picture)
{
    std::vector<Rect> marks;
    for (int x = 0; x < picture.Size.x; ++x) {
        for (int y = 0; y < picture.Size.y; ++y) {
            // Green alone decides, so that white letters and the pure green outline used below
            // both count as bright.
            if (picture.At(x, y).G < 0.5f)
                continue;
            const Vec2 pixel(x, y);
            // The right edge is exclusive, so a mark whose last column is 10 ends at 11. A bright
            // pixel in column 11 still joins it, and one in column 12 begins a new mark.
            if (marks.empty() || marks.back().Max.x < pixel.x)
                marks.push_back({pixel, pixel});
            marks.back() = {glm::min(marks.back().Min, pixel), glm::max(marks.back().Max, pixel + 1.0f)};
        }
    }
    return marks;
}

class TextTest : public CanvasTest {
protected:
    static constexpr Vec2Int VIEW_SIZE{540, 960};

    /// On black, in a box of 800 by 400.
    Label& Write(std::string_view fields)
    {
        // The doubled braces come out of the formatting as single ones, and the fields land inside
        // the label's own braces, where commas part them.
        Show(fmt::format(R"(
  Night: {{rect: fill, components: {{Image: {{color: "#000000"}}}}}}
  Text: {{rect: {{size: [800, 400]}}, components: {{Label: {{{}}}}}}})",
                         fields));
        return At("Text").Get<Label>();
    }
};

TEST_F(TextTest, RightToLeftTextIsJoinedAndOrderedWhileItsDigitsKeepTheirOrder)
{
    OffscreenView view(VIEW_SIZE);
    Write("text: ا ببب 10, fontSize: 140");
    const std::vector<Rect> marks = MarksIn(view.Capture());

    // From left to right these are the 1, the 0, the joined word and the upright letter. The
    // checks below index all four, so the test ends here if the count is wrong.
    ASSERT_EQ(marks.size(), 4U);
    const auto width = [&](int mark) { return marks[mark].Size().x; };
    EXPECT_LT(width(0), width(1)) << "the one comes before the nought";
    EXPECT_GT(width(2), 2 * width(1)) << "three letters are joined into a word";
    EXPECT_LT(width(3), marks[3].Size().y / 3) << "the first letter, an upright stroke, is on the right";
}

TEST_F(TextTest, CapitalsAndDigitsAreCentredAndTheOutlineGrowsThem)
{
    OffscreenView view(VIEW_SIZE);
    Label& label = Write("text: H, fontSize: 300");
    const Rect plain = MarksIn(view.Capture()).at(0);
    EXPECT_LT(glm::distance(plain.Center(), Vec2(VIEW_SIZE) / 2.0f), 2);
    label.SetText("8");
    // Only the height is compared, as the two characters differ in width.
    EXPECT_NEAR(MarksIn(view.Capture()).at(0).Center().y, plain.Center().y, 2);

    Write(R"(text: H, fontSize: 300, outline: 0.18, outlineColor: "#00ff00", shadow: 0.1)");
    const Rect outlined = MarksIn(view.Capture()).at(0);
    // A font size of 300 is 150 pixels here, so the outline adds 0.18 * 150 = 27, and the shadow
    // adds another 0.1 * 150 = 15 on one side.
    EXPECT_NEAR(outlined.Max.x - plain.Max.x, 27, 1.5);
    EXPECT_NEAR(plain.Min.y - outlined.Min.y, 27 + 15, 1.5);
}

TEST_F(TextTest, NoOutlineCoversANeighbouringLetter)
{
    OffscreenView view(VIEW_SIZE);
    Write("text: mm, fontSize: 200");
    const std::vector<Rect> plain = MarksIn(view.Capture());
    Write("text: mm, fontSize: 200, outline: 0.2");
    const std::vector<Rect> outlined = MarksIn(view.Capture());

    ASSERT_EQ(plain.size(), 2U);
    ASSERT_EQ(outlined.size(), 2U);
    // The outline is not bright here, so the marks are the letters' own faces. If the second
    // letter's outline lay over the first, the first one's right edge would draw back.
    EXPECT_NEAR(outlined[0].Max.x, plain[0].Max.x, 1);
}

TEST_F(TextTest, AlignmentPutsTheTextAtTheSideOfItsBox)
{
    OffscreenView view(VIEW_SIZE);
    Write("text: H, align: Left");
    // The box is 400 pixels wide in the middle of 540, so its sides are at 70 and 470. The
    // tolerance leaves room for the gap beside the letter.
    EXPECT_NEAR(MarksIn(view.Capture()).at(0).Min.x, 70, 4);
    Write("text: H, align: Right");
    EXPECT_NEAR(MarksIn(view.Capture()).at(0).Max.x, 470, 4);
}

TEST_F(TextTest, LongTextWrapsOrShrinksAsAsked)
{
    const auto sizeOf = [&](std::string_view fields) {
        // The comma after the sentence ends the text's value, so the given fields follow as
        // further entries.
        return Write(fmt::format("text: Drop two equal fruits to merge them, {}", fields)).TextSize();
    };

    EXPECT_GT(sizeOf("fontSize: 80, shrinkToFit: false").x, 1200);

    const Vec2 shrunk = sizeOf("fontSize: 80");
    EXPECT_NEAR(shrunk.x, 800, 0.1);
    // The line is wider than 1200 at size 80, so fitting it into 800 takes a size below 80 * 800 /
    // 1200, about 53, and the height shrinks with it.
    EXPECT_LT(shrunk.y, 55);

    const Vec2 wrapped = sizeOf("fontSize: 72, wrap: true");
    EXPECT_LE(wrapped.x, 800);
    // Two lines are 2.25 font sizes high, so 162 at size 72.
    EXPECT_FLOAT_EQ(wrapped.y, 72 * 2.25f);

    const Vec2 both = sizeOf("fontSize: 250, wrap: true");
    // The upper bounds are the box with a little slack for rounding. The lower ones catch text
    // that is shrunk further than it needs to be.
    EXPECT_TRUE(both.x > 650 && both.x < 800.1f && both.y > 300 && both.y < 400.1f) << both.x << " by " << both.y;
}

TEST_F(TextTest, TheLayoutFollowsTheTextAndTheRectangle)
{
    Label& label = Write("text: Plum");
    label.SetText("Plum\nPear");
    EXPECT_FLOAT_EQ(label.TextSize().y, 48 * 2.25f);
    label.Rectangle().SetExtraSize({800, 50});
    // The two lines were 108 high, so the lower box must make the text shrink at once, without a
    // frame in between.
    EXPECT_FLOAT_EQ(label.TextSize().y, 50);
    label.SetText("");
    EXPECT_EQ(label.TextSize(), Vec2(0));
}

TEST_F(TextTest, ALabelInTheSceneReadsLeftToRightFromTheFront)
{
    OffscreenView view(VIEW_SIZE);
    Spawn(R"({position: [0, 0, -5], components: {Camera: {background: "#000000"}}})");
    Spawn("components: {WorldLabel: {text: I W}}");
    const std::vector<Rect> marks = MarksIn(view.Capture());
    ASSERT_EQ(marks.size(), 2U);
    EXPECT_LT(marks[0].Size().x * 2, marks[1].Size().x);
}

TEST(UnicodeTest, MalformedBytesBecomeReplacementCharacters)
{
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(Unicode::Decode("añ€🍉"), U"añ€🍉");
    // A stray continuation byte gives one replacement, and so does a sequence cut short after two
    // of its three bytes. The z that cuts it short is kept, and a lead byte at the very end gives
    // one too.
    EXPECT_EQ(Unicode::Decode("\x80z\xE2\x82z\xFF\xC3"), U"\uFFFDz\uFFFDz\uFFFD\uFFFD");
}

TEST(DistanceFieldTest, ADiscGivesTheDistanceFromItsRim)
{
    constexpr int SIDE = 96;
    constexpr float RADIUS = 20.3f;
    // Takes the centre of a pixel in a picture of the given side, scales it to the disc's own
    // pixels and gives its depth inside the rim, negative outside. The disc and its half-sized
    // field can thus share it.
    const auto depthAt = [](int index, int side) {
        const Vec2 pixel(index % side, index / side);
        return RADIUS - glm::length((pixel + 0.5f) * static_cast<float>(SIDE / side) - SIDE / 2.0f);
    };

    GreyPicture disc{Vec2Int(SIDE), {}};
    // The rim is softened over one pixel: a pixel whose centre lies on it is half bright.
    for (int i = 0; i < SIDE * SIDE; ++i)
        disc.Values.push_back(static_cast<std::uint8_t>(255 * Clamp01(depthAt(i, SIDE) + 0.5f)));

    const GreyPicture field = ToDistanceField(disc, 16);
    for (int i = 0; i < std::ssize(field.Values); ++i)
        ASSERT_NEAR(field.Values[i], 255 * Clamp01(0.5f + depthAt(i, SIDE / 2) / 64), 2) << i;
}

} // namespace
} // namespace Tests
