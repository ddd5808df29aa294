/*
 * Tests two controls that follow a finger: a joystick that jumps to the touch, and a strip of
 * selection buttons that scrolls when dragged and selects when tapped. The joystick test feeds raw
 * finger input and reads the direction through UIControls. The strip fixture boots the canvas,
 * spawns three buttons inside a scroll rect and wires them together, so its tests can begin with a
 * press or a drag.
 */
#include "Tests/Game/UI/ScreensTest.h"

#include "Game/Scripts/UI/FloatingJoystick.h"
#include "Game/Scripts/UI/SelectionButton.h"
#include "Game/Scripts/UI/SelectionGroupScrollRect.h"
#include "Game/Scripts/UI/UIControls.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/UI/Image.h"

namespace Tests {
namespace {

using namespace Engine;

using FloatingJoystickTest = ScreensTest;

TEST_F(FloatingJoystickTest, JumpsUnderTheFingerAndGoesBackToRest)
{
    Boot();
    const SceneObject& pad = SpawnOnCanvas(R"(
rect: fill
components: {Image: {takesPointer: true}, FloatingJoystick: {ring: Ring, knob: Ring/Knob}, UIControls: {joystick: .}}
children:
  Ring:
    rect: {position: [0, -500], size: 200}
    components: {Image: {}}
    children: {Knob: {rect: {size: 50}, components: {Image: {}}}}
)");
    const Transform& ring = pad.FindChild("Ring")->GetTransform();
    const Vec3 rest = ring.Position();
    // Steps once first so that the input just fed takes effect, then compares place, direction and
    // the alpha of all images under the ring.
    const auto expectLook = [&](Vec3 position, float alpha, Vec3 direction) {
        Step();
        EXPECT_TRUE(IsNear(ring.Position(), position));
        EXPECT_TRUE(IsNear(UIControls::Instance->GetDir(), direction));
        for (const Image* image : ring.Owner().FindAllInTree<Image>())
            EXPECT_EQ(image->GetColor(), WHITE.WithAlpha(alpha));
    };
    InputFeed& input = World::Get<InputFeed>();
    expectLook(rest, 0.5f, {});

    // The ring centres itself on the touch, so the direction is still zero.
    input.FingerDown(0, {300, 1200});
    expectLook({300, 1200, 0}, 1, {});
    // 400 to the right is far outside a ring of size 200, yet the direction has length 1 and the
    // ring stays where it was put.
    input.FingerMove(0, {700, 1200});
    expectLook({300, 1200, 0}, 1, Axis::RIGHT);
    input.FingerUp(0);
    expectLook(rest, 0.5f, {});

    input.FingerDown(0, {300, 1200});
    Step();
    // The finger is still down. Ring and direction go back to rest, but the images stay opaque.
    pad.Get<FloatingJoystick>().Reset();
    expectLook(rest, 1, {});
}

class SelectionStripTest : public ScreensTest {
protected:
    SelectionStripTest()
    {
        // Has to be added before the strip that extends it is spawned. The base scale of 2 shows
        // whether a selection scales relative to the button's own size. The path ../.. leads from
        // a button over Content to the strip.
        AddFile("Test/Choice", "{extends: Test/Button, scale: 2, "
                               "components: {SelectionButton: {isSelectable: true, groupScrollRect: ../..}}}");
        Boot();
        // Content is stretched to its parent plus 200, so it is 1000 wide in a viewport of 800 and
        // can move 100 either way.
        const SceneObject& strip = SpawnOnCanvas(R"(
name: Strip
rect: {size: [800, 200]}
components: {SelectionGroupScrollRect: {content: Content, viewport: ., scrollThreshold: 20}}
children:
  Content:
    rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [200, 0]}
    components: {Image: {takesPointer: true}}
    children:
      A: {extends: Test/Choice, rect: {position: [-300, 0]}}
      B: {extends: Test/Choice}
      Locked: {extends: Test/Choice, rect: {position: [300, 0]}, components: {SelectionButton: {isSelectable: false}}}
)");
        strip.Get<SelectionGroupScrollRect>().Initialize();
        const auto buttons = strip.FindAllInTree<SelectionButton>();
        // The second wiring has to replace the first.
        for (int pass = 0; pass < 2; ++pass) {
            // Each button gets the whole group, itself included.
            for (SelectionButton* button : buttons)
                button->Initialize({buttons.begin(), buttons.end()});
        }
        Step();
    }

    SceneObject& Choice(const std::string& name) const { return At("Strip/Content/" + name); }
    float ContentX() const { return At("Strip/Content").GetTransform().LocalPosition().x; }
};

TEST_F(SelectionStripTest, ATapMovesTheSelectionUnlessTheButtonIsLocked)
{
    // B is pressed twice and stays selected, while Locked changes nothing. The four presses make
    // three vibrations.
    for (const char* name : {"A", "B", "B", "Locked"}) {
        Press(Choice(name));
        Run(0.3);
    }
    // Selected means 2.3 instead of 2, and A is back at its own scale after B took over.
    for (const auto& [name, scale] : {std::pair{"A", 2.0f}, {"B", 2.3f}, {"Locked", 2.0f}}) {
        EXPECT_TRUE(IsNear(Choice(name).GetTransform().LocalScale(), Vec3(scale))) << name;
        EXPECT_EQ(Choice(name).Get<SelectionButton>().IsSelected(), scale > 2) << name;
    }
    EXPECT_EQ(_motor.Vibrations.size(), 3U);
}

TEST_F(SelectionStripTest, ADragScrollsWithinTheBoundsAndSelectsNothing)
{
    EXPECT_FLOAT_EQ(ContentX(), 100);
    const Vec2 button(Choice("B").GetTransform().Position());
    // Starts on a button and passes the threshold of 20, so it scrolls instead of selecting. 100 -
    // 500 is cut off at the bound of -100.
    Drag(button, button - Vec2(500, 0));
    EXPECT_FLOAT_EQ(ContentX(), -100);
    EXPECT_FALSE(Choice("B").Get<SelectionButton>().IsSelected());

    // Initializing again keeps the position: the next drag counts from -100 and ends at -100 + 40
    // = -60.
    At("Strip").Get<SelectionGroupScrollRect>().Initialize();
    // Halfway between B and Locked, so this drag starts on the content itself.
    const Vec2 gap = Vec2(Choice("B").GetTransform().Position()) + Vec2(150, 0);
    Drag(gap, gap + Vec2(40, 0));
    EXPECT_FLOAT_EQ(ContentX(), -60);
    Tap({10, 10});
    EXPECT_FLOAT_EQ(ContentX(), -60);
}

} // namespace
} // namespace Tests
