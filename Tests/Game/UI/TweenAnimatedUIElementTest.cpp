/*
 * Checks how an animated UI element shows and hides, by sampling one panel at chosen times between
 * calls. The panel holds separate in, out and alternate out animations with different durations
 * and delays, so that its alpha, scale and position tell which of them have run. Hiding also
 * switches the object off after a delay, and the tests probe how repeated or opposite calls change
 * that pending step.
 */
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

#include "Tests/Support/WorldTest.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/UI/UIGroup.h"

namespace Tests {
namespace {

using namespace Engine;
using Game::Scripts::UI::TweenAnimated::TweenAnimatedUIElement;

// Keeps the object's active flag out of the alternate pair, so AltShow and AltHide only animate.
class StaysOnElement final : public TweenAnimatedUIElement {
public:
    bool SetActiveOnAlts() const override { return false; }
};

// Makes the type known by name, which the YAML below needs to create it.
const Registration<StaysOnElement> REGISTRATION;

class TweenAnimatedUIElementTest : public WorldTest {
protected:
    // Declared first because the references below are initialised from it in this order. At rest
    // the panel has alpha 1, scale 2 and position (10, 20). The empty entry among the in
    // animations is deliberate: Show has to pass over it.
    SceneObject& Panel = Spawn(R"(
rect: {position: [10, 20]}
scale: 2
components:
  UIGroup: {}
  FadeAnimation#in: {setInitial: true}
  FadeAnimation#out: {targetAlpha: 0, duration: 1}
  ScaleAnimation: {from: true}
  TranslateAnimation#in: {from: true, offset: [0, 100, 0], delay: 0.2}
  TranslateAnimation#out: {offset: [50, 0, 0], duration: 0.1}
  StaysOnElement:
    inAnimations: [".:FadeAnimation#in", ~, ".:ScaleAnimation", ".:TranslateAnimation#in"]
    outAnimations: [".:FadeAnimation#out"]
    altOutAnimations: [".:TranslateAnimation#out"]
)");
    StaysOnElement& Element = Panel.Get<StaysOnElement>();
    UITransform& Rectangle = Panel.Get<UITransform>();
    UIGroup& Group = Panel.Get<UIGroup>();
};

TEST_F(TweenAnimatedUIElementTest, ShowsOnceFromTheStartLookToTheRestingOne)
{
    Panel.SetActive(false);
    Element.Show();
    EXPECT_TRUE(Panel.IsActive());
    EXPECT_EQ(Group.Alpha(), 0);
    // The scale starts from 0.9 outright, not from 0.9 of the resting 2, which would be 1.8.
    EXPECT_TRUE(IsNear(Rectangle.LocalScale(), Vec3(0.9f)));

    Run(0.15);
    Element.Show();
    // The second Show must not start again, or the alpha would be back at 0. The slide still waits
    // out its delay of 0.2 s, so the panel stands at its start, 20 + 100 = 120.
    EXPECT_NEAR(Group.Alpha(), 0.5f, 0.01f);
    EXPECT_EQ(Rectangle.AnchoredPosition(), Vec2(10, 120));

    // One long frame, of which game time would count only a tenth of a second.
    World::Current().Step(0.4);
    EXPECT_EQ(Group.Alpha(), 1);
    EXPECT_TRUE(IsNear(Rectangle.LocalScale(), Vec3(2)));
    EXPECT_EQ(Rectangle.AnchoredPosition(), Vec2(10, 20));
}

TEST_F(TweenAnimatedUIElementTest, ASecondHideRenewsTheDelay)
{
    Element.Hide();
    Run(0.2);
    Element.Hide();
    Run(0.2);
    // 0.4 s after the first Hide but only 0.2 s after the second. The check below, 0.35 s after
    // the second, finds the panel off, so the first delay alone would have ended by now.
    EXPECT_TRUE(Panel.IsActive());
    Run(0.15);
    EXPECT_FALSE(Panel.IsActive());
}

TEST_F(TweenAnimatedUIElementTest, AShowCancelsEveryEarlierHideAndItsTweens)
{
    // Leaves two hides pending at once, so a Show that cancelled only the latest would still lose
    // the panel.
    for (int hide = 0; hide < 2; ++hide) {
        Element.Hide();
        Run(0.1);
    }
    Element.Show();
    // Longer than the fade-out of 1 s, so a tween that was left running would have brought the
    // alpha down.
    Run(1.5);
    EXPECT_TRUE(Panel.IsActive());
    EXPECT_EQ(Group.Alpha(), 1);
}

TEST_F(TweenAnimatedUIElementTest, AnElementMayStayOnThroughTheAlternatePair)
{
    Element.AltHide();
    Run(1);
    EXPECT_TRUE(Panel.IsActive());
    EXPECT_EQ(Rectangle.AnchoredPosition(), Vec2(60, 20));

    // The element counts as shown after AltShow although its object is still off, so IsShown and
    // the active flag can differ here.
    Element.InstantHide();
    Element.AltShow();
    EXPECT_FALSE(Panel.IsActive());
    EXPECT_TRUE(Element.IsShown());
}

TEST_F(TweenAnimatedUIElementTest, UnderAnInactiveParentOnlyAHideWithoutDelaySwitchesOff)
{
    Panel.SetActive(false);
    // IsActive is the child's own flag. With a delay it stays set, as the wait does not finish
    // under an inactive parent; without one it is cleared at once.
    for (const bool isDelayed : {true, false}) {
        SceneObject& child =
            Spawn(std::string("components: {TweenAnimatedUIElement: {hideDelay: ") + (isDelayed ? "0.3" : "0") + "}}",
                  &Rectangle);
        child.Get<UIElement>().Hide();
        Run(1);
        EXPECT_EQ(child.IsActive(), isDelayed);
    }
}

} // namespace
} // namespace Tests
