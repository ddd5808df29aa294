/*
 * Builds one control at a time in the middle of the screen, feeds it taps, drags and keys, and
 * checks what it shows and which values it reports. A control is built hidden, so a test can set
 * it up and subscribe to its event before revealing it. Fed input takes effect when the world
 * steps, and the events collect in a vector that is compared as a whole at the end, which also
 * catches events raised twice.
 */
#include "Tests/Engine/UI/CanvasTest.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Joystick.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIGroup.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;

class ControlsTest : public CanvasTest {
protected:
    /// A control of 400 by 100 in the middle of the screen, still hidden, with the children that any kind may need.
    template <class T>
    T& Build(std::string_view fields)
    {
        // Doubled braces come out as single ones. The fields are passed as an argument, so braces
        // inside them need no doubling.
        Show(fmt::format(R"(
  It:
    active: false
    rect: {{size: [400, 100]}}
    components: {{Image: {{takesPointer: true}}, {}: {{{}}}}}
    children:
      Mark: {{rect: {{size: 40}}, components: {{Image: {{}}}}}}
      Text: {{rect: fill, components: {{Label: {{}}}}}})",
                         TypeName<T>(), fields));
        return At("It").Get<T>();
    }

    void Reveal() { At("It").SetActive(true); }
    const std::string& ShownText() const { return At("It/Text").Get<Label>().Text(); }

    // The two type parameters let a vector hold values of another type than the event passes. The
    // vector is captured by reference, so it must outlive every raise of the event.
    template <class Value, class Argument>
    void Record(Event<Argument>& event, std::vector<Value>& values)
    {
        event.Subscribe(Root.Get(), [&values](Argument value) { values.push_back(value); });
    }

    InputFeed& Feed = World::Get<InputFeed>();
};

TEST_F(ControlsTest, AButtonAnswersWhileInteractableAndIsGreyedByItsOwnSwitchAlone)
{
    auto& button = Build<Button>(R"(onClick: [{call: "Mark:SceneObject.SetActive", with: false}])");
    const auto tint = [&] { return button.TargetGraphic()->StateTint(); };
    button.SetInteractable(false);
    Reveal();
    Tap(MIDDLE);
    EXPECT_EQ(tint(), button.Colors().Disabled);

    button.SetInteractable(true);
    // A group that isn't interactable blocks the click but leaves the button's own tint at normal.
    Root->Add<UIGroup>().SetInteractable(false);
    Tap(MIDDLE);
    EXPECT_EQ(tint(), button.Colors().Normal);
    EXPECT_TRUE(At("It/Mark").IsActive());

    Root->Get<UIGroup>().SetInteractable(true);
    Tap(MIDDLE);
    EXPECT_FALSE(At("It/Mark").IsActive());

    Feed.FingerDown(0, MIDDLE);
    Step();
    EXPECT_EQ(tint(), button.Colors().Pressed);
    // Hiding the canvas in mid-press must also undo the pressed tint, with no step in between.
    Root->SetActive(false);
    EXPECT_EQ(tint(), button.Colors().Normal);
}

TEST_F(ControlsTest, AToggleKeepsWhatItWasGivenWhileHidden)
{
    auto& toggle = Build<Toggle>("checkMark: Mark");
    const auto& mark = At("It/Mark").Get<Image>();
    std::vector<bool> changes;
    Record(toggle.ValueChanged, changes);
    EXPECT_FALSE(mark.IsEnabled());

    toggle.SetOn(true);
    // Setting the same value again raises nothing, so the changes hold a single true.
    toggle.SetOn(true);
    Reveal();
    EXPECT_TRUE(mark.IsRunning());
    Tap(MIDDLE);
    EXPECT_FALSE(mark.IsRunning());
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange)
{
    auto& slider = Build<Slider>("min: 10, max: 50, fill: ., handle: Mark");
    std::vector<float> changes;
    Record(slider.ValueChanged, changes);
    Reveal();

    // The control is 400 wide, so 100 left of the middle is a quarter of the way: 10 + 0.25 * 40 =
    // 20.
    Tap(MIDDLE - Vec2(100, 0));
    EXPECT_FLOAT_EQ(At("It").Get<Image>().Fill(), 0.25f);
    EXPECT_FLOAT_EQ(At("It/Mark").GetTransform().Position().x, MIDDLE.x - 100);
    // The press at the middle gives 30, and moves of 100 pixels then give 40 and 50. The rest of
    // the drag lies beyond the end, where the value stays at 50 and no further event comes.
    Drag(MIDDLE, MIDDLE + Vec2(400, 400));
    EXPECT_THAT(changes, ElementsAre(20, 30, 40, 50));
}

TEST_F(ControlsTest, AnInputFieldHasTheKeyboardFromAClickUntilEnterOrAPressElsewhere)
{
    auto& field = Build<InputField>("label: Text");
    field.SetText("a");
    std::vector<std::string> changes;
    Record(field.ValueChanged, changes);
    Reveal();
    // Text and key are fed before the same step, so "b" with Enter checks that the letter is still
    // taken in the frame that ends the typing.
    const auto type = [&](std::string_view text, Key key = Key::None) {
        Feed.TypeText(text);
        Feed.KeyDown(key);
        Step();
    };

    type("unheard");
    Tap(MIDDLE);
    type("ñ");
    EXPECT_EQ(ShownText(), "añ|");
    // Backspace must remove the whole letter, although UTF-8 stores it in more than one byte.
    type("", Key::Backspace);
    type("b", Key::Enter);
    type("unheard");
    Tap(MIDDLE);
    Tap({10, 10});
    type("unheard");

    EXPECT_THAT(changes, ElementsAre("añ", "a", "ab"));
    EXPECT_EQ(ShownText(), "ab");
}

TEST_F(ControlsTest, ADropdownScrollsChoosesAndCloses)
{
    auto& dropdown = Build<Dropdown>("caption: Text, list: {rowHeight: 100, maxHeight: 300}");
    for (int option = 0; option < 6; ++option)
        dropdown.AddOption(std::to_string(option));
    std::vector<int> changes;
    Record(dropdown.ValueChanged, changes);
    Reveal();
    // The control reaches 50 below the middle and a row is 100 high, so the centre of the topmost
    // visible row, place 0, lies 100 below the middle.
    const auto row = [](float place) { return MIDDLE - Vec2(0, 100 * (place + 1)); };
    const auto isOpen = [] { return World::Current().FindObject("DropdownList") != nullptr; };

    Tap(MIDDLE);
    Tap(row(1));
    EXPECT_FALSE(isOpen());

    Tap(MIDDLE);
    // Pulls the list up by 700, but six rows in a window of three can scroll by 300 at most.
    // Options 3 to 5 are then in view, so place 1 is option 4. The drag itself chooses nothing.
    Drag(row(2), row(-5));
    EXPECT_TRUE(isOpen());
    // What catches the presses around the open list leaves the screen there as it was.
    EXPECT_EQ(World::Current().FindObject("DropdownList")->Get<Image>().GetColor().A, 0);
    Tap(row(1));
    EXPECT_EQ(ShownText(), "4");

    // Opened again, the list is scrolled so that the chosen row is in its middle.
    Tap(MIDDLE);
    Tap(row(1));
    EXPECT_EQ(ShownText(), "4");

    Tap(MIDDLE);
    Tap({10, 10});
    EXPECT_FALSE(isOpen());

    Tap(MIDDLE);
    Root->SetActive(false);
    Step();
    EXPECT_FALSE(isOpen());

    // The value is held to the last option, 5, and clearing the options brings it back to 0; both
    // changes are reported.
    dropdown.SetValue(99);
    dropdown.ClearOptions();
    EXPECT_THAT(changes, ElementsAre(1, 4, 5, 0));
    EXPECT_EQ(ShownText(), "");
}

TEST_F(ControlsTest, AJoystickPointsWhereItIsPulledUntilItIsReleased)
{
    auto& stick = Build<Joystick>("ring: ., knob: Mark, deadZone: 0.1");
    Reveal();
    // The stick's radius is 200, half the width of its ring, so a pull of 10 is 0.05 and lies
    // within the dead zone of 0.1.
    Feed.FingerDown(0, MIDDLE + Vec2(10, 0));
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(0));

    // A pull beyond the rim is cut to length 1, and the knob stops at the radius.
    Feed.FingerMove(0, MIDDLE + Vec2(-500, 0));
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(-1, 0));
    EXPECT_EQ(At("It/Mark").Get<UITransform>().AnchoredPosition(), Vec2(-200, 0));

    Feed.FingerUp(0);
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

} // namespace
} // namespace Tests
