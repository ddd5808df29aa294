/*
 * Checks how saved counts and switches pass through the preferences, under which keys, and how odd
 * stored numbers are read. Tables pair each key with pointers to its getter and setter, so one
 * loop covers all rows. The tests also read and write Preferences directly, which separates what a
 * setter stores from what a getter makes of it.
 */
#include "Game/Scripts/Core/SavedStateManager.h"

#include "Tests/Support/WorldTest.h"

#include "Engine/Preferences/Preferences.h"

namespace Tests {
namespace {

using namespace Engine;
using Saved = Game::Scripts::Core::SavedStateManager;

class SavedStateManagerTest : public WorldTest {
protected:
    Saved& _saved = SceneObject::Create("Saved").Add<Saved>();
};

TEST_F(SavedStateManagerTest, CountsKeepTheirKeysAndAreNeverNegative)
{
    const struct {
        const char* Key;
        int (Saved::*Get)() const;
        void (Saved::*Set)(int);
    } counts[] = {
        {"Level", &Saved::LevelIndex, &Saved::SetLevelIndex},
        {"CompleteLevelsCount", &Saved::CompleteLevelsCount, &Saved::SetCompleteLevelsCount},
        {"Coins", &Saved::Coins, &Saved::SetCoins},
        {"Booster1Uses", &Saved::Booster1Uses, &Saved::SetBooster1Uses},
        {"Booster2Uses", &Saved::Booster2Uses, &Saved::SetBooster2Uses},
        {"Booster3Uses", &Saved::Booster3Uses, &Saved::SetBooster3Uses},
        {"Booster4Uses", &Saved::Booster4Uses, &Saved::SetBooster4Uses},
    };
    for (const auto& [key, get, set] : counts) {
        SCOPED_TRACE(key);
        EXPECT_EQ((_saved.*get)(), 0);
        (_saved.*set)(-5);
        // The fallback of 99 shows that -5 was stored as 0 and not just left out.
        EXPECT_EQ(Preferences::Get(key, 99), 0);
        // A negative number that did not come through the setter has to be caught by the getter as
        // well.
        Preferences::Set(key, std::numeric_limits<int>::min());
        EXPECT_EQ((_saved.*get)(), 0);
        (_saved.*set)(7);
        EXPECT_EQ(Preferences::Get(key), 7);
        EXPECT_EQ((_saved.*get)(), 7);
    }

    // This number is not held at 0: -1 is stored and read back unchanged.
    _saved.SetUpgradeElement(-1);
    EXPECT_EQ(Preferences::Get("UpgradeElement"), -1);
    EXPECT_EQ(_saved.UpgradeElement(), -1);
}

TEST_F(SavedStateManagerTest, SwitchesStartOnAndOnlyAStoredOneIsOn)
{
    const struct {
        const char* Key;
        bool (Saved::*Get)() const;
        void (Saved::*Set)(bool);
    } switches[] = {
        {"SoundEnabled", &Saved::SoundEnabled, &Saved::SetSoundEnabled},
        {"HapticEnabled", &Saved::HapticEnabled, &Saved::SetHapticEnabled},
        {"ReachedGoalsTutorial", &Saved::ReachedGoalsTutorial, &Saved::SetReachedGoalsTutorial},
    };
    for (const auto& [key, get, set] : switches) {
        SCOPED_TRACE(key);
        EXPECT_TRUE((_saved.*get)());
        // A missing key reads as on, but a stored 2 reads as off, so a test for nonzero would not
        // do.
        Preferences::Set(key, 2);
        EXPECT_FALSE((_saved.*get)());
        (_saved.*set)(false);
        EXPECT_EQ(Preferences::Get(key, 99), 0);
    }
}

TEST_F(SavedStateManagerTest, EverySoundWriteIsAnnouncedAfterItIsStored)
{
    std::vector<bool> heard;
    _saved.SoundEnabledChanged.Subscribe(&_saved, [&](bool on) {
        // The listener asks the manager during the call, so this fails if the event comes before
        // the write.
        EXPECT_EQ(_saved.SoundEnabled(), on);
        heard.push_back(on);
    });
    _saved.SetSoundEnabled(true);
    _saved.SetSoundEnabled(false);
    EXPECT_EQ(heard, (std::vector{true, false}));
}

} // namespace
} // namespace Tests
