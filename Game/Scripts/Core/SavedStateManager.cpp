/*
 * Reads and writes the player's progress straight through to the preferences and keeps no copy in
 * memory. Small wrappers around the keys hold the conversion rules, and most of the public methods
 * only choose a wrapper. Setting the sound switch also raises an event, which is how other
 * components learn of the change.
 */
#include "Game/Scripts/Core/SavedStateManager.h"

#include "Game/Scripts/Common/Extensions/ActionExtensions.h"

#include "Engine/Data/Type.h"
#include "Engine/Preferences/Preferences.h"

#include <algorithm>
#include <array>

namespace Game::Scripts::Core {

using namespace Engine;
using Boosters::BoosterType;

namespace {

const Registration<SavedStateManager> REGISTRATION;

/// A saved number that is never negative.
struct Count {
    std::string_view Key;

    // Clamped on reading as well as on writing, so a stored -3 reads as 0.
    int Read() const { return std::max(Preferences::Get(Key), 0); }
    void Write(int value) const { Preferences::Set(Key, std::max(value, 0)); }
};

/// A saved switch that starts on.
struct Switch {
    std::string_view Key;

    // A missing key falls back to 1 and so reads as on. Nothing but 1 counts as on: a stored 2
    // reads as off.
    bool Read() const { return Preferences::Get(Key, 1) == 1; }
    void Write(bool on) const { Preferences::Set(Key, on ? 1 : 0); }
};

// The keys stand in players' saved files: renaming one loses its progress.
constexpr Count LEVEL_INDEX{"Level"};
constexpr Count COMPLETE_LEVELS_COUNT{"CompleteLevelsCount"};
constexpr Count COINS{"Coins"};
constexpr std::array BOOSTER_USES{Count{"Booster1Uses"}, Count{"Booster2Uses"}, Count{"Booster3Uses"},
                                  Count{"Booster4Uses"}};
constexpr std::string_view UPGRADE_ELEMENT = "UpgradeElement";
constexpr Switch SOUND_ENABLED{"SoundEnabled"};
constexpr Switch HAPTIC_ENABLED{"HapticEnabled"};
constexpr Switch REACHED_GOALS_TUTORIAL{"ReachedGoalsTutorial"};

const Count& UsesOf(BoosterType booster)
{
    // The array counts from 0, so the booster with value 1 takes the first entry. Callers turn
    // None away first. A value outside 1 to 4 makes at() throw std::out_of_range instead of
    // reading past the array.
    return BOOSTER_USES.at(static_cast<int>(booster) - 1);
}

} // namespace

void SavedStateManager::OnCreate()
{
    Instance = this;
}

int SavedStateManager::LevelIndex() const
{
    return LEVEL_INDEX.Read();
}

void SavedStateManager::SetLevelIndex(int index)
{
    LEVEL_INDEX.Write(index);
}

int SavedStateManager::CompleteLevelsCount() const
{
    return COMPLETE_LEVELS_COUNT.Read();
}

void SavedStateManager::SetCompleteLevelsCount(int count)
{
    COMPLETE_LEVELS_COUNT.Write(count);
}

int SavedStateManager::Coins() const
{
    return COINS.Read();
}

void SavedStateManager::SetCoins(int coins)
{
    COINS.Write(coins);
}

int SavedStateManager::UpgradeElement() const
{
    // Goes round Count, whose clamp would turn a negative value into 0.
    return Preferences::Get(UPGRADE_ELEMENT);
}

void SavedStateManager::SetUpgradeElement(int upgrade)
{
    Preferences::Set(UPGRADE_ELEMENT, upgrade);
}

int SavedStateManager::BoosterUses(BoosterType booster) const
{
    // Answered before UsesOf, which has no entry for None.
    return booster == BoosterType::None ? 0 : UsesOf(booster).Read();
}

void SavedStateManager::SetBoosterUses(BoosterType booster, int uses)
{
    if (booster != BoosterType::None)
        UsesOf(booster).Write(uses);
}

bool SavedStateManager::SoundEnabled() const
{
    return SOUND_ENABLED.Read();
}

void SavedStateManager::SetSoundEnabled(bool enabled)
{
    SOUND_ENABLED.Write(enabled);
    // Raised after the write, so a listener that reads SoundEnabled back gets the new value.
    Common::Extensions::SafeInvoke(SoundEnabledChanged, enabled);
}

bool SavedStateManager::HapticEnabled() const
{
    return HAPTIC_ENABLED.Read();
}

void SavedStateManager::SetHapticEnabled(bool enabled)
{
    HAPTIC_ENABLED.Write(enabled);
}

bool SavedStateManager::ReachedGoalsTutorial() const
{
    return REACHED_GOALS_TUTORIAL.Read();
}

void SavedStateManager::SetReachedGoalsTutorial(bool reached)
{
    REACHED_GOALS_TUTORIAL.Write(reached);
}

} // namespace Game::Scripts::Core
