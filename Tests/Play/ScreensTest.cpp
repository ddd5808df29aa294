/*
 * These tests play the game through its screens: they boot a session with chosen saved values, tap
 * buttons by name or position, let game time pass, and read back the labels, the saved state and
 * the log of sounds. ScreensPlayTest holds the shared steps, and the free functions above it read
 * what a player could see. Boot replaces the whole game, so references into one game must not be
 * used after the next boot; plain numbers such as the hammer's price may be carried over.
 */
#include "Tests/Play/PlayTest.h"
#include "Tests/Support/RecordingMotor.h"
#include "Tests/Support/TemporaryFolder.h"

#include "Game/Scripts/Boosters/BoosterType.h"
#include "Game/Scripts/Boosters/UIBoosterButton.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Gameplay/BoosterData.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Settings/GameSettings.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/Boosters/BoosterPopup.h"
#include "Game/Scripts/UI/Boosters/UIGameBoosters.h"
#include "Game/Scripts/UI/Settings/SettingsWindow.h"
#include "Game/Scripts/UI/UICoins.h"
#include "Game/Scripts/UI/UILoseScreen.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/UIGroup.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Playtest;
using Game::Scripts::Boosters::BoosterType;
using Game::Scripts::UI::Boosters::BoosterPopup;
using Game::Scripts::UI::Boosters::UIGameBoosters;
using Game::Scripts::UI::Settings::SettingsWindow;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr BoosterType HAMMER = BoosterType::Booster_2;

/// What can be read on and below an object.
std::vector<std::string> TextsOn(const Component& component)
{
    // One group with an alpha of 0 anywhere between the label and the root hides the label, so the
    // walk goes all the way up, beginning at the label's own object.
    const auto isFadedOut = [](const Label& label) {
        for (const Transform* level = &label.GetTransform(); level; level = level->Parent()) {
            if (const UIGroup* group = level->Owner().Find<UIGroup>(); group && group->Alpha() == 0)
                return true;
        }
        return false;
    };
    std::vector<std::string> texts;
    for (const Label* label : component.Owner().FindAllInTree<Label>()) {
        if (label->IsRunning() && !isFadedOut(*label))
            texts.push_back(label->Text());
    }
    return texts;
}

// Takes the first visible text of the counter. It throws when there is none or when it does not
// begin with a number, which fails the test.
int CoinsShown()
{
    return std::stoi(TextsOn(Find<UICoins>()).at(0));
}

const AudioMixerGroup& Music()
{
    return *Assets::Load<AudioMixerGroup>("Sounds/Mixer/Music");
}

class ScreensPlayTest : public PlayTest {
protected:
    static constexpr double RESPONSE_SECONDS = 0.5;

    /// Leaves the game at the menu.
    void LookUpHammer()
    {
        // The unlock level and price come from the running game, not from constants, so the tests
        // hold when the balance changes. They are copied into fields because the tests then boot
        // other games.
        Boot(SessionOptions::AtLevel(5));
        ASSERT_TRUE(App().WaitFor(UIState::Start));
        const auto& data = UIGameBoosters::Instance->DataForType(HAMMER);
        _unlockIndex = data->UnlockLevelIndex();
        _price = data->PurchasePrice();
    }

    // Uses and coins go in as saved values before the boot, so the game finds them as if left from
    // an earlier session.
    void BootWithHammers(int levelIndex, int uses, int coins)
    {
        SessionOptions options = SessionOptions::AtLevel(levelIndex);
        options.Saved.insert({{"Booster2Uses", uses}, {"Coins", coins}});
        BootIntoLevel(options);
        App().Run(1);
    }

    static const Component& HammerButton() { return UIGameBoosters::Instance->ButtonForType(HAMMER); }

    void TapHammerButton()
    {
        App().Tap(Vec2(HammerButton().GetTransform().Position()));
        App().Run(RESPONSE_SECONDS);
    }

    // Boots twice: once to find a timed level in the loaded container, then into that level. A
    // failed ASSERT leaves only this function, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void BootIntoTimedLevel()
    {
        Boot();
        ASSERT_TRUE(App().WaitFor(UIState::ActionPhase));
        const LevelsContainer& container = GameManager::Instance->GetLevelsContainer();
        const auto& levels = container.Levels();
        const auto timed =
            std::ranges::find(levels, LoseCondition::Time, [](const auto& level) { return level->GetLoseCondition(); });
        ASSERT_NE(timed, levels.end());
        // Saved indices count the tutorials first: with 3 tutorials and the second of the levels
        // timed, the index is 3 + 1 = 4. The sum is done before the call ends the game that the
        // container belongs to.
        BootIntoLevel(static_cast<int>(std::ssize(container.Tutorials()) + (timed - levels.begin())));
    }

    void OpenSettings()
    {
        ASSERT_TRUE(App().TapButton("Settings"));
        App().Run(RESPONSE_SECONDS);
        ASSERT_TRUE(Find<SettingsWindow>().IsRunning());
    }

    int _unlockIndex = 0;
    int _price = 0;
};

TEST_F(ScreensPlayTest, TheRewardFliesIntoTheCounterCoinByCoin)
{
    SessionOptions options = SessionOptions::AtLevel(1);
    options.Saved["Coins"] = 100;
    Boot(options);
    ASSERT_EQ(Careful().PlayMatch().Outcome, Outcome::Win);
    const int reward = Game::Scripts::Settings::SettingsFacade::Instance()->GetGameSettings().CoinsAddByLevel();
    ASSERT_TRUE(App().TapButton("Collect"));
    EXPECT_EQ(CoinsShown(), 100);

    // Frames this short let no two coins arrive together.
    const Vec3 counter = Find<UICoins>().Owner().FindChild("Coin")->GetTransform().Position();
    const auto isAtCounter = [&](const UITransform* rectangle) {
        return rectangle->Owner().Name() == "FlyingCoin" && glm::distance(rectangle->Position(), counter) < 1;
    };
    // The frame count is shared by all the coins, so the whole flight has about 20,000 * 0.0002 =
    // 4 seconds. A counter that stalls or skips a number then fails the ASSERT instead of looping
    // for ever.
    for (int arrived = 1, frames = 0; arrived <= reward; ++arrived) {
        while (CoinsShown() < 100 + arrived && ++frames < 20'000)
            App().Step(0.0002);
        ASSERT_EQ(CoinsShown(), 100 + arrived);
        // Coins that have landed are still found at the counter, so their number may run ahead of
        // the count but never fall behind it. At the first coin counted, at least one other must
        // still be on its way.
        const auto landed = std::ranges::count_if(FindAll<UITransform>(), isAtCounter);
        EXPECT_GE(landed, arrived);
        EXPECT_TRUE(arrived > 1 || landed < reward) << "The count begins while coins are still in the air";
    }

    ASSERT_TRUE(App().WaitFor(UIState::ActionPhase));
    EXPECT_EQ(CoinsShown(), 100 + reward);
    EXPECT_EQ(Saved().LevelIndex(), 2);
}

TEST_F(ScreensPlayTest, RunningOutOfTimeClosesWhatWasOpenAndRestartsTheLevel)
{
    ASSERT_NO_FATAL_FAILURE(BootIntoTimedLevel());
    const int index = Saved().LevelIndex();
    // The Ref turns false once the level object is destroyed. Together with the unchanged index
    // below, that shows the same level was built anew and not merely carried on.
    const Ref lost(CurrentMatch().GetLevel());
    ASSERT_NO_FATAL_FAILURE(OpenSettings());

    // The settings stay open throughout the wait, so the clock has to run out behind them.
    ASSERT_TRUE(App().WaitFor(UIState::Lose, 600));
    App().Run(1);
    EXPECT_THAT(TextsOn(Find<UILoseScreen>()), Contains("Time's up!"));
    EXPECT_FALSE(Find<SettingsWindow>().IsRunning());
    EXPECT_EQ(Music().Treble(), 1);

    ASSERT_TRUE(App().WaitFor(UIState::ActionPhase));
    App().Run(1);
    EXPECT_FALSE(lost);
    EXPECT_EQ(Saved().LevelIndex(), index);
    EXPECT_TRUE(Careful().DropAt(0));
    EXPECT_EQ(App().CountLogged("Play ClosePopup"), 1);
}

TEST_F(ScreensPlayTest, TheRestartButtonStartsAfreshBehindACoverThatTakesEveryPress)
{
    for (const Vec2Int& screen : {Vec2Int(900, 2100), Vec2Int(1200, 1600)}) {
        SessionOptions options = SessionOptions::AtLevel(5);
        options.ScreenSize = screen;
        BootIntoLevel(options);
        // Taken before the tap, since afterwards there would be no telling the old level from the
        // new one.
        const Ref before(CurrentMatch().GetLevel());

        ASSERT_TRUE(App().TapButton("Restart"));
        // A single frame is enough for the cover to be in place: no button may be reachable even
        // this soon after the tap.
        App().Step();
        EXPECT_THAT(ReachableButtons(), IsEmpty());
        ASSERT_TRUE(App().RunUntil([&] { return !before; }));
        ASSERT_TRUE(Careful().EnterLevel());
        EXPECT_TRUE(Careful().DropAt(0));
        EXPECT_EQ(Saved().LevelIndex(), 5);
    }
}

TEST_F(ScreensPlayTest, ABoosterIsUnseenThenLockedThenInStockForSaleOrTooDear)
{
    ASSERT_NO_FATAL_FAILURE(LookUpHammer());
    // At level 1 the button shows nothing and cannot be used, even with three hammers in stock and
    // the coins for another.
    BootWithHammers(1, 3, _price);
    EXPECT_THAT(TextsOn(HammerButton()), IsEmpty());
    TapHammerButton();
    EXPECT_EQ(UIGameBoosters::Instance->SelectedBooster, BoosterType::None);

    struct Case {
        int LevelIndex, Uses, Coins;
        std::string Text;
        bool IsSelected;
    };
    // The rows are locked, in stock, affordable and one coin short. Stock is used without coins,
    // and a price is met by exactly that many coins.
    for (const auto& [levelIndex, uses, coins, text, isSelected] :
         {Case{_unlockIndex - 1, 3, _price, "After level " + std::to_string(_unlockIndex), false},
          {_unlockIndex, 3, 0, "3", true},
          {_unlockIndex, 0, _price, std::to_string(_price), true},
          {_unlockIndex, 0, _price - 1, std::to_string(_price), false}}) {
        SCOPED_TRACE(testing::Message() << "level " << levelIndex << ", uses " << uses << ", coins " << coins);
        BootWithHammers(levelIndex, uses, coins);
        EXPECT_THAT(TextsOn(HammerButton()), ElementsAre(text));

        TapHammerButton();
        EXPECT_EQ(UIGameBoosters::Instance->SelectedBooster == HAMMER, isSelected);
        EXPECT_EQ(TextsOn(Find<BoosterPopup>()).empty(), !isSelected);
        // A refused tap makes this sound once, whether the booster is locked or too dear. Every
        // row boots its own game, so the count starts from nothing.
        EXPECT_EQ(App().CountLogged("Play CannotAfford"), isSelected ? 0 : 1);
    }
}

TEST_F(ScreensPlayTest, TheHammerStrikesTheTappedFruitForAUseAndThenForCoins)
{
    ASSERT_NO_FATAL_FAILURE(LookUpHammer());
    BootWithHammers(_unlockIndex, 1, _price + 5);

    // The first blow uses up the one hammer in stock and leaves the coins at price + 5. The second
    // has to be bought: price + 5 - price = 5.
    for (const int coinsLeft : {_price + 5, 5}) {
        ASSERT_TRUE(Careful().DropAt(1));
        // The fruit must have come to rest, because its place on the screen is worked out now and
        // tapped more than half a second later.
        App().Run(3);
        const std::size_t fruitBefore = CurrentMatch().FieldFruit().size();
        ASSERT_GT(fruitBefore, 0U);
        const Ref target(CurrentMatch().FieldFruit().front());
        const Vec2 point(Camera::Main()->WorldToScreen(target->GetTransform().Position()));

        TapHammerButton();
        EXPECT_THAT(TextsOn(Find<BoosterPopup>()), Contains("Tap a fruit to smash it"));
        // Nothing of the interface may lie over the fruit while the popup is up, or the tap would
        // land there.
        EXPECT_THAT(Pointers::HitsAt(point), IsEmpty());
        App().Tap(point);
        EXPECT_TRUE(target->IsInteractable()) << "The hammer has yet to get there";

        // Counted at the blow, since what falls into the gap may merge.
        ASSERT_TRUE(App().RunUntil([&] { return !target->IsInteractable(); }, 2));
        EXPECT_EQ(CurrentMatch().FieldFruit().size(), fruitBefore - 1);
        App().Run(2);
        EXPECT_EQ(CoinsShown(), coinsLeft);
        EXPECT_THAT(TextsOn(HammerButton()), ElementsAre(std::to_string(_price)));
        EXPECT_THAT(TextsOn(Find<BoosterPopup>()), IsEmpty());
    }
    EXPECT_EQ(App().CountLogged("Play HammerHit"), 2);
}

TEST_F(ScreensPlayTest, TheSettingsSwitchesActAtOnceAndLast)
{
    const TemporaryFolder folder;
    SessionOptions options = SessionOptions::AtLevel(5);
    options.PreferencesFile = folder / "preferences";

    // The first round begins with both switches on, as a new folder holds no preferences, and
    // turns them off. The second boots from the same file, must find them off, and turns them on
    // again.
    for (const bool turnsOn : {false, true}) {
        SCOPED_TRACE(turnsOn);
        BootIntoLevel(options);
        // Declared after the boot, inside the loop, so that it is gone before the next boot ends
        // the world it is attached to.
        RecordingMotor motor;
        // Music is judged by its gain, vibration by whether the tap on the given button shakes the
        // motor. Old vibrations are cleared first, so that only this tap counts.
        const auto expectSwitches = [&](bool on, std::string_view buttonToTry) {
            EXPECT_EQ(Music().Gain() > 0.01f, on);
            motor.Vibrations.clear();
            ASSERT_TRUE(App().TapButton(buttonToTry));
            EXPECT_EQ(!motor.Vibrations.empty(), on);
            App().Run(RESPONSE_SECONDS);
        };

        expectSwitches(!turnsOn, "Settings");
        ASSERT_TRUE(App().TapButton("Vibration"));
        App().Run(RESPONSE_SECONDS);
        ASSERT_TRUE(App().TapButton("Sound"));
        // No time passes between the tap on the sound switch and this check, so the music has to
        // follow at once.
        expectSwitches(turnsOn, "Close");
        EXPECT_FALSE(Find<SettingsWindow>().IsRunning());
    }
}

} // namespace
} // namespace Tests
