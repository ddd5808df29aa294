/*
 * Feeds fingers and a mouse to a pad that writes down the pointer events it hears, and asks
 * directly which objects lie under a point. Events are compared as one string, so a missing, extra
 * or misplaced one shows up. The hit lists are read right after a canvas is shown or changed,
 * without a step between, so they must be up to date at once.
 */
#include "Engine/UI/Pointer.h"

#include "Tests/Engine/UI/CanvasTest.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/UIGroup.h"

namespace Tests {
namespace {

using namespace Engine;

// Each event adds a word and a space, and tests empty the string with std::exchange between two
// phases.
struct Recorder final : Component, IPointerHandler {
    void OnPointerDown(const PointerEvent&) override { Heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { Heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { Heard += "click "; }
    void OnPointerExit(const PointerEvent&) override { Heard += "exit "; }
    void OnPointerDrag(const PointerEvent&) override { Heard += "drag "; }

    std::string Heard;
};

class PointerTest : public CanvasTest {
protected:
    /// A handler that is hit through its child alone.
    Recorder& ShowPad()
    {
        Show(R"(
  Pad:
    rect: {size: 200}
    children:
      Face: {rect: fill, components: {Image: {takesPointer: true}}})");
        return At("Pad").Add<Recorder>();
    }

    static std::string HitsAt(Vec2 position)
    {
        std::string names;
        // Keeps the order of the list, topmost first, and ends each name with a space.
        for (const SceneObject* hit : Pointers::HitsAt(position))
            names += hit->Name() + ' ';
        return names;
    }

    InputFeed& Feed = World::Get<InputFeed>();
};

TEST_F(PointerTest, APressGoesToTheNearestHandlerAndClicksOnlyWhenLiftedOverIt)
{
    Recorder& pad = ShowPad();
    Tap(MIDDLE);
    EXPECT_EQ(std::exchange(pad.Heard, ""), "down up click ");
    // The pad reaches 100 from the middle and the drag moves by 60 at a time: at 60 it is still
    // inside, at 120 it exits. The pad goes on hearing the drag and the lift, but gets no click.
    Drag(MIDDLE, MIDDLE + Vec2(240, 0));
    EXPECT_EQ(std::exchange(pad.Heard, ""), "down drag exit drag drag drag up ");
    // A press that began elsewhere doesn't become the pad's by sliding onto it.
    Drag(MIDDLE + Vec2(240, 0), MIDDLE);
    EXPECT_EQ(pad.Heard, "");

    Feed.MouseMove(MIDDLE);
    // Press and release are fed before the same step, and neither may be lost.
    Feed.MouseDown();
    Feed.MouseUp();
    Step(2);
    EXPECT_EQ(pad.Heard, "down up click ");
}

TEST_F(PointerTest, AnInterruptedPressGivesNoClick)
{
    Recorder& pad = ShowPad();
    Feed.FingerDown(0, MIDDLE);
    Feed.FingerCancel(0);
    Step(3);
    EXPECT_EQ(std::exchange(pad.Heard, ""), "down up ");

    Feed.FingerDown(0, MIDDLE);
    // The first round delivers the press, the second hides the pad under the finger and the third
    // shows it again. Hiding ends the press for good, so the later lift is not heard at all.
    for (const bool active : {true, false, true}) {
        pad.Owner().SetActive(active);
        Step();
    }
    Feed.FingerUp(0);
    Step();
    EXPECT_EQ(pad.Heard, "down ");

    Feed.FingerDown(0, MIDDLE);
    pad.Owner().Destroy();
    Step();
    // The new pad lies under the same finger, but must not inherit the press of the destroyed one.
    const Recorder& successor = ShowPad();
    Feed.FingerUp(0);
    Step();
    EXPECT_EQ(successor.Heard, "");
}

TEST_F(PointerTest, ASecondFingerPressesNothing)
{
    const Recorder& pad = ShowPad();
    Feed.FingerDown(0, {10, 10});
    Feed.FingerDown(1, MIDDLE);
    Step();
    // Lifting the first finger doesn't turn the second, which is still down on the pad, into a
    // press.
    Feed.FingerUp(0);
    Step(2);
    Feed.FingerUp(1);
    Step();
    EXPECT_EQ(pad.Heard, "");
}

// Were the mouse's press to end in a click, a finger landing anywhere could buy what the mouse rests on.
TEST_F(PointerTest, AFingerTakesOverAHeldMouseButtonWithoutAClick)
{
    Recorder& pad = ShowPad();
    Feed.MouseMove(MIDDLE);
    Feed.MouseDown();
    Step();
    Feed.FingerDown(0, MIDDLE);
    Step();
    // The mouse's press ends with an up and no click before the finger's own press begins.
    EXPECT_EQ(std::exchange(pad.Heard, ""), "down up down ");

    Feed.FingerUp(0);
    Step();
    EXPECT_EQ(std::exchange(pad.Heard, ""), "up click ");
    // The mouse button's press has already been ended, so its real release is silent.
    Feed.MouseUp();
    Step(2);
    EXPECT_EQ(pad.Heard, "");
}

TEST_F(PointerTest, HitsAreListedTopmostFirstWithCollidersLast)
{
    Spawn("{position: [0, 0, -10], components: {Camera: {}, ColliderRayCaster: {layers: [Default]}}}");
    Spawn("{name: Wall, components: {BoxCollider: {size: 2}}}");
    // Comes first in spite of being made before the other canvas, because its order is 5; being
    // fully transparent doesn't keep it from being hit.
    Show("\n  Popup: {rect: {size: 100}, components: {Image: {takesPointer: true, alpha: 0}}}", 5);
    Show(R"(
  Back:
    rect: fill
    components: {Image: {takesPointer: true}}
    children:
      Child: {rect: {size: 300}, components: {Image: {takesPointer: true}}}
  Decoration: {rect: fill, components: {Image: {}}}
  Shrunk: {rect: fill, scale: 0, components: {Image: {takesPointer: true}}}
  Turned: {rect: {size: [1400, 20]}, rotation: [0, 0, 90], components: {Image: {takesPointer: true}}})");
    // Switching it off and on must not lift it above its siblings: hits follow the hierarchy, not
    // the order of activation.
    At("Back").SetActive(false);
    At("Back").SetActive(true);

    EXPECT_EQ(HitsAt(MIDDLE), "Popup Turned Child Back Wall ");
    // Turned by 90 degrees, the bar is 20 wide and reaches 700 up and down, so it is hit here but
    // not 500 to the side.
    EXPECT_EQ(HitsAt(MIDDLE + Vec2(0, 600)), "Turned Back ");
    EXPECT_EQ(HitsAt(MIDDLE + Vec2(500, 0)), "Back ");
}

TEST_F(PointerTest, OfCanvasesOfOneOrderThatWhichIsDrawnLastIsHitFirst)
{
    Show("\n  Older: {rect: fill, components: {Image: {takesPointer: true}}}");
    SceneObject& older = *Root;
    Show("\n  Newer: {rect: fill, components: {Image: {takesPointer: true}}}");
    EXPECT_EQ(HitsAt(MIDDLE), "Newer Older ");

    // Activating a canvas again puts it last among those of its order, so it is hit first.
    older.SetActive(false);
    older.SetActive(true);
    EXPECT_EQ(HitsAt(MIDDLE), "Older Newer ");
}

TEST_F(PointerTest, AGroupLetsPointersThroughOnlyWhenItSaysSo)
{
    ShowPad();
    auto& group = Root->Add<UIGroup>();
    // Neither being invisible nor being switched off for interaction lets a pointer through to
    // what lies behind.
    group.SetAlpha(0);
    group.SetInteractable(false);
    EXPECT_EQ(HitsAt(MIDDLE), "Face ");
    group.SetTakesPointer(false);
    EXPECT_EQ(HitsAt(MIDDLE), "");
}

TEST_F(PointerTest, AMaskLimitsOnlyWhatIsDrawnInsideIt)
{
    Show(R"(
  Hole:
    rect: {size: 200}
    components: {Image: {}, Mask: {}}
    children:
      Inside: {rect: {size: 900}, components: {Image: {takesPointer: true}}}
      Outside: {rect: {size: 900}, components: {OutsideImage: {takesPointer: true}}})");
    EXPECT_EQ(HitsAt(MIDDLE), "Outside Inside ");
    // The mask reaches 100 from the middle, so 150 along both axes is beyond it. Both children are
    // large enough to cover the point, but the one drawn inside the mask is cut off there.
    EXPECT_EQ(HitsAt(MIDDLE + 150.0f), "Outside ");
}

} // namespace
} // namespace Tests
