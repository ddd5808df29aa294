/*
 * Drives the booster bar through selecting, aiming, paying and using, and checks what is shown and
 * what is spent. The fixture turns the bar's events into strings in the order they arrive. A test
 * takes that list and empties it, so an expectation covers just what happened since the last take.
 * Taps go to screen points, while direct calls to the bar skip the button and its price check. The
 * waits passed to Run have to fit the durations of the scene.
 */
#include "Tests/Game/UI/BoosterBarScene.h"

#include "Game/Scripts/Boosters/UIBoosterButton.h"
#include "Game/Scripts/Gameplay/GameTimer.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/UI/Boosters/NonPlayableObjectAlert.h"
#include "Game/Scripts/UI/UICoins.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Names.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIGroup.h"

#include <gmock/gmock.h>

#include <climits>

namespace Tests {
namespace {

using namespace Engine;
using Game::Scripts::Boosters::BoosterType;
using Game::Scripts::Items::GameItem;
using Game::Scripts::UI::Boosters::NonPlayableObjectAlert;
using testing::ElementsAre;
using testing::IsEmpty;

class BoosterBarTest : public BoosterBarScene {
protected:
    static constexpr Vec2 ON_FRUIT{540, 960};
    static constexpr Vec2 ON_NOTHING{100, 1500};
    static constexpr Vec2 ON_BUTTON_2{400, 100};

    BoosterBarTest()
    {
        // A started booster is recorded by its type's name, so "Booster_2" in a list stands for
        // BoosterStarted, and "used on ..." for BoosterUsed, whose item is null when there was no
        // target.
        Bar().BoosterSelectedEvent.Subscribe(&Bar(), [this] { _events.push_back("selected"); });
        Bar().BoosterUsedEvent.Subscribe(&Bar(), [this] { _events.push_back("paid"); });
        Bar().BoosterReseted.Subscribe(&Bar(), [this] { _events.push_back("reset"); });
        Bar().BoosterStarted.Subscribe(&Bar(), [this](BoosterType type) { _events.push_back(NameOf(type)); });
        Bar().BoosterUsed.Subscribe(&Bar(), [this](BoosterType, const GameItem* item) {
            _events.push_back("used on " + (item ? item->Owner().Name() : "nothing"));
        });
        // Members are initialized before this body runs, so the fruit already exists and every
        // test begins with one that can be hit.
        _fruit->SetVisible();
        _fruit->ActivateInteraction();
    }

    // Leaves an empty list behind, so two takes in a row give the events once.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }
    float AlphaOf(std::string_view path) const { return At<UIGroup>(path).Alpha(); }

    // Needs a running level. The single use is set anew here, which lets a test swing several
    // times without coins, and the opening events are taken, which leaves just the outcome of the
    // strike for the caller.
    void SwingHammer()
    {
        Saved().SetBooster2Uses(1);
        Bar().SelectBooster2();
        Tap(ON_FRUIT);
        EXPECT_THAT(TakeEvents(), ElementsAre("selected", "paid", "Booster_2"));
    }

    // Kinematic and without gravity, so it stays under ON_FRUIT however long a test runs.
    Ref<GameItem> _fruit = Spawn(R"(
name: Plum
components:
  Body: {kinematic: true, gravityScale: 0}
  SphereCollider: {}
  GameItem: {rigidbody: ., itemCollider: ., targetView: Marker}
children: {Marker: {components: {ItemTargetAnimation: {}}}}
)")
                               .Get<GameItem>();
    std::vector<std::string> _events;
};

TEST_F(BoosterBarTest, LaysOutAndLocksItsButtonsOnlyPastTheTutorial)
{
    StartLevel(0);
    EXPECT_TRUE(At<Transform>("Canvas/Bar/Row").Children().empty());

    // Level 4 is one short of the level that unlocks booster 4: its button is laid out but locked,
    // and a tap on it is refused with a sound.
    StartLevel(4);
    EXPECT_EQ(At<Transform>("Canvas/Bar/Row").Children().size(), 4U);
    EXPECT_EQ(AlphaOf("Canvas/Bar/Row/B3/Lock"), 0);
    EXPECT_EQ(AlphaOf("Canvas/Bar/Row/B4/Lock"), 1);
    EXPECT_EQ(AlphaOf("Canvas/Bar/Row/B4/Open"), 0);
    EXPECT_EQ(At<Label>("Canvas/Bar/Row/B4/Lock/Text").Text(), "From 5");
    Tap({800, 100});
    EXPECT_EQ(CountLogged("Play CannotAfford"), 1);

    StartLevel(5);
    EXPECT_EQ(AlphaOf("Canvas/Bar/Row/B4/Lock"), 0);
}

TEST_F(BoosterBarTest, AButtonShowsItsUsesOrItsPriceAndRefusesWhatIsTooDear)
{
    Saved().SetBooster2Uses(2);
    StartLevel(1);
    const auto& uses = At<Label>("Canvas/Bar/Row/B2/Open/Uses");
    const auto& price = At<Label>("Canvas/Bar/Row/B2/Open/Price");
    EXPECT_EQ(uses.Text(), "2");
    EXPECT_TRUE(uses.IsEnabled() && !price.IsEnabled());
    EXPECT_TRUE(At<Button>("Canvas/Bar/Row/B2/Open/Buy").IsInteractable());

    // Without uses the button falls back to its price, and 59 coins are one short of it.
    Saved().SetBooster2Uses(0);
    Saved().SetCoins(59);
    UICoins::Instance->UpdateText();
    EXPECT_EQ(price.Text(), "60");
    EXPECT_TRUE(price.IsEnabled() && !uses.IsEnabled());
    EXPECT_EQ(At<Image>("Canvas/Bar/Row/B2/Open/Buy").GetColor(), ControlColors{}.Disabled);
    // The second press comes 0.08 s into the pulse of the first. If a pulse took the swollen scale
    // or the tinted colour as its base, the price would not be back at scale 1 and white after the
    // wait below.
    for (int press = 0; press < 2; ++press) {
        Tap(ON_BUTTON_2);
        Run(0.08);
        EXPECT_GT(price.GetTransform().LocalScale().x, 1.5f);
        EXPECT_LT(price.GetColor().G, 0.5f);
    }
    Run(0.3);
    EXPECT_TRUE(IsNear(price.GetTransform().LocalScale(), Vec3(1)));
    EXPECT_EQ(price.GetColor(), WHITE);
    EXPECT_EQ(CountLogged("Play CannotAfford"), 2);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Exactly the price is enough. Nothing is paid yet, because booster 2 still waits for its
    // target.
    Saved().SetCoins(60);
    UICoins::Instance->UpdateText();
    Tap(ON_BUTTON_2);
    EXPECT_THAT(TakeEvents(), ElementsAre("selected"));
    EXPECT_EQ(CountLogged("Play ButtonTap1"), 1);
}

TEST_F(BoosterBarTest, BoostersWithoutATargetAreUsedAsTheyAreSelected)
{
    Saved().SetBooster1Uses(3);
    Saved().SetCoins(100);
    StartLevel(5);
    // One call runs through to the end. A use is spent before coins are: 3 uses become 2 and the
    // 100 coins stay.
    Bar().SelectBooster1();
    EXPECT_THAT(TakeEvents(), ElementsAre("selected", "paid", "Booster_1", "used on nothing"));
    EXPECT_EQ(At<Label>("Canvas/Bar/Row/B1/Open/Uses").Text(), "2");
    EXPECT_EQ(Saved().Coins(), 100);

    // Booster 4 is paid for in coins here: 100 less 60 leaves 40.
    Bar().SelectBooster4();
    EXPECT_THAT(TakeEvents(), ElementsAre("selected", "paid", "Booster_4", "used on nothing"));
    EXPECT_EQ(At<Label>("Canvas/Coins").Text(), "40");
    EXPECT_EQ(Saved().Booster4Uses(), 0);
    EXPECT_EQ(Bar().SelectedBooster, BoosterType::None);
}

TEST_F(BoosterBarTest, AnAimedBoosterWaitsBehindItsHintForATapThatCanBePaidFor)
{
    Saved().SetCoins(59);
    StartLevel(1);
    // Selecting does not ask for the price, so 59 coins get as far as the hint. The check comes
    // with the tap on the fruit.
    Bar().SelectBooster3();
    Run(0.3);
    EXPECT_EQ(AlphaOf("Canvas/Hint"), 1);
    EXPECT_EQ(At<Label>("Canvas/Hint/Text").Text(), "Tap a fruit");
    EXPECT_FALSE(UICoins::Instance->Owner().IsActive());

    Tap(ON_FRUIT);
    EXPECT_THAT(TakeEvents(), ElementsAre("selected"));
    EXPECT_EQ(Saved().Coins(), 59);

    // The refused tap has kept the selection, which is why this one pays without a second
    // "selected".
    Saved().SetCoins(60);
    Tap(ON_FRUIT);
    Run(0.3);
    EXPECT_THAT(TakeEvents(), ElementsAre("paid", "Booster_3", "used on Plum"));
    EXPECT_EQ(Saved().Coins(), 0);
    EXPECT_EQ(AlphaOf("Canvas/Hint"), 0);
    EXPECT_TRUE(UICoins::Instance->Owner().IsActive());
}

TEST_F(BoosterBarTest, ATapOnNothingCallsTheSelectionOffExceptInATutorial)
{
    StartLevel(1);
    Bar().SelectBooster2();
    // Another booster replaces the pending one without a "reset", so the single reset below
    // belongs to the tap.
    Bar().SelectBooster3();
    Tap(ON_NOTHING);
    EXPECT_THAT(TakeEvents(), ElementsAre("selected", "selected", "reset"));

    StartLevel(0);
    Bar().SelectBooster3();
    Tap(ON_NOTHING);
    EXPECT_THAT(TakeEvents(), ElementsAre("selected"));
    EXPECT_EQ(Bar().SelectedBooster, BoosterType::Booster_3);
}

TEST_F(BoosterBarTest, ASelectionThatCannotBeMadeGivesOnlyThePulse)
{
    // Clears the pulses and events left by earlier steps, so what is measured comes from this one
    // selection. The argument tells whether a vibration is expected.
    const auto expectRefusal = [this](bool pulses) {
        Run(0.5);
        _motor.Vibrations.clear();
        TakeEvents();
        Bar().SelectBooster2();
        EXPECT_THAT(TakeEvents(), IsEmpty());
        EXPECT_EQ(!_motor.Vibrations.empty(), pulses);
    };
    expectRefusal(true); // No level.

    StartLevel(1);
    // A disabled bar does not even pulse, unlike the other refusals.
    Bar().SetIsBoostersEnabled(false);
    expectRefusal(false);
    Bar().SetIsBoostersEnabled(true);

    // Selecting the booster that is already pending is refused, whereas a different one would
    // replace it.
    Bar().SelectBooster2();
    expectRefusal(true);

    Flow().Lose();
    expectRefusal(true);
}

TEST_F(BoosterBarTest, APendingSelectionGoesWithItsLevel)
{
    // Covers tutorial and normal level, each both lost and replaced by a new start. The selection
    // ends silently: "selected" is not followed by "reset".
    for (const int level : {0, 1}) {
        for (const bool replaced : {false, true}) {
            StartLevel(level);
            Bar().SelectBooster2();
            Run(0.3);
            if (replaced)
                StartLevel(level);
            else
                Flow().Lose();
            Run(0.3);
            EXPECT_EQ(Bar().SelectedBooster, BoosterType::None);
            EXPECT_EQ(AlphaOf("Canvas/Hint"), 0);
            EXPECT_THAT(TakeEvents(), ElementsAre("selected"));
        }
    }
}

TEST_F(BoosterBarTest, RunningOutOfTimeTakesTheHintAway)
{
    StartLevel(1);
    Bar().SelectBooster2();
    Run(0.3);
    // Raised by hand, so the test does not have to play a clock down to zero.
    Game::Scripts::Gameplay::GameTimer::Instance->NoTimeLeftEvent.Raise();
    Run(0.3);
    EXPECT_EQ(AlphaOf("Canvas/Hint"), 0);
}

TEST_F(BoosterBarTest, AFruitThatIsNotOnTheFieldYetBringsUpOneAlert)
{
    Saved().SetBooster3Uses(1);
    StartLevel(1);
    _fruit->SetIsVisible(false);
    Bar().SelectBooster3();
    // The second tap falls into the time of the first alert. The alert is still opaque 1.3 s after
    // that tap and gone 0.4 s later, with the booster still selected and its use unspent.
    Tap(ON_FRUIT);
    Run(1);
    Tap(ON_FRUIT);
    Run(1.3);
    EXPECT_EQ(At<Label>("Canvas/Alert").Text(), "Not that one");
    EXPECT_EQ(AlphaOf("Canvas/Alert"), 1);
    Run(0.4);
    EXPECT_EQ(AlphaOf("Canvas/Alert"), 0);
    EXPECT_EQ(Bar().SelectedBooster, BoosterType::Booster_3);
    EXPECT_EQ(Saved().Booster3Uses(), 1);

    Tap(ON_FRUIT);
    Run(0.6);
    EXPECT_EQ(AlphaOf("Canvas/Alert"), 1);
    Tap(ON_NOTHING); // The alert goes with the selection.
    Run(0.2);
    EXPECT_EQ(AlphaOf("Canvas/Alert"), 0);
}

TEST_F(BoosterBarTest, HidingTheAlertStopsItsFadeIn)
{
    auto& alert = At<NonPlayableObjectAlert>("Canvas/Alert");
    alert.Show("Wait");
    // Stops in the middle of the fade-in. A fade left running would bring the alert back during
    // the next wait.
    Run(0.1);
    alert.Hide();
    Run(0.6);
    EXPECT_EQ(AlphaOf("Canvas/Alert"), 0);
}

TEST_F(BoosterBarTest, TheHammerFliesStrikesAndReturns)
{
    StartLevel(1);
    const Transform& hammer = At<Transform>("Hammer");
    SwingHammer();
    // The hammer has arrived after 1 s but lands at 1 + 0.4 = 1.4 s, so at 1.3 s it is at the
    // fruit and nothing has been used.
    Run(1.3);
    EXPECT_TRUE(IsNear(hammer.Position(), Vec3(0)));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    _motor.Vibrations.clear();
    // Now at 1.5 s, just past the landing. The bar refuses the pointer until the hammer is home.
    Run(0.2);
    EXPECT_THAT(TakeEvents(), ElementsAre("used on Plum"));
    EXPECT_THAT(_motor.Vibrations, testing::Contains(Haptics::PatternOf(HapticPulse::MediumImpact).front()));
    EXPECT_NE(CurLevel().Owner().FindChild("Sparks"), nullptr);
    EXPECT_FALSE(At<UIGroup>("Canvas/Bar").TakesPointer());
    EXPECT_EQ(CountLogged("Play HammerMove"), 1);

    // Flight, strike and return take 1 + 0.8 + 0.5 = 2.3 s, and this reaches 2.35 s. The move
    // sound has played twice, out and back.
    Run(0.85);
    EXPECT_TRUE(At<UIGroup>("Canvas/Bar").TakesPointer());
    EXPECT_TRUE(IsNear(hammer.Position(), {9, 9, 0}));
    EXPECT_EQ(CountLogged("Play HammerMove"), 2);
    EXPECT_EQ(CountLogged("Play HammerHit"), 1);
}

TEST_F(BoosterBarTest, TheHammerLandsOnNothingWhenItsFruitHasLeftTheField)
{
    // In the second way the fruit is active again when the hammer lands, so looking at its state
    // at that moment is not enough: having left once counts. The third way destroys fruit and
    // level and must stay last, since the loop needs both for another round.
    const std::function<void()> ways[] = {
        [this] { _fruit->DeactivateInteraction(); },
        [this] {
            _fruit->DeactivateInteraction();
            _fruit->ActivateInteraction();
        },
        [this] {
            _fruit->Owner().Destroy();
            CurLevel().Owner().Destroy();
        },
    };
    StartLevel(1);
    for (const auto& leave : ways) {
        _fruit->ActivateInteraction();
        SwingHammer();
        leave();
        // Longer than the 2.3 s of a whole swing, so the next round starts with the hammer at
        // rest.
        Run(2.4);
        EXPECT_THAT(TakeEvents(), ElementsAre("used on nothing"));
    }
}

TEST_F(BoosterBarTest, AddsUsesWithoutWrappingAndKnowsNoButtonForNoBooster)
{
    // One more would overflow the int, so the count has to stay at its maximum. Adding to None
    // changes nothing and does not throw, while asking for its button or data does.
    Saved().SetBooster2Uses(INT_MAX);
    StartLevel(1);
    Bar().AddBooster(BoosterType::Booster_1);
    Bar().AddBooster(BoosterType::Booster_2);
    Bar().AddBooster(BoosterType::None);
    EXPECT_EQ(Saved().Booster1Uses(), 1);
    EXPECT_EQ(Saved().Booster2Uses(), INT_MAX);
    EXPECT_TRUE(Bar().GetBoosterRoot(BoosterType::Booster_1).Owner().Get<ClipPlayer>().IsPlaying());

    // None still gets a usable place, the bar's own transform.
    EXPECT_EQ(&Bar().GetBoosterRoot(BoosterType::None), &Bar().GetTransform());
    EXPECT_THROW(Bar().ButtonForType(BoosterType::None), std::logic_error);
    EXPECT_THROW(Bar().DataForType(BoosterType::None), std::logic_error);
}

} // namespace
} // namespace Tests
