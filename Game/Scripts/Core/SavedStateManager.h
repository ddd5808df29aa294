#pragma once

#include "Game/Scripts/Boosters/BoosterType.h"

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Core {

/// The saved progress, and the only code that names its keys. Every access goes straight to the preferences.
/// Counts are never negative, whatever is written here or stands in the file.
class SavedStateManager final : public Engine::Component {
public:
    static inline Engine::Ref<SavedStateManager> Instance;

    /// Raised by every SetSoundEnabled, changed or not.
    Engine::Event<bool> SoundEnabledChanged;

    /// Of the level to play next, from 0.
    int LevelIndex() const;
    void SetLevelIndex(int index);

    int CompleteLevelsCount() const;
    void SetCompleteLevelsCount(int count);

    int Coins() const;
    void SetCoins(int coins);

    /// The one number that may be negative.
    int UpgradeElement() const;
    void SetUpgradeElement(int upgrade);

    /// None has no uses, and takes none.
    int BoosterUses(Boosters::BoosterType booster) const;
    void SetBoosterUses(Boosters::BoosterType booster, int uses);

    int Booster1Uses() const { return BoosterUses(Boosters::BoosterType::Booster_1); }
    void SetBooster1Uses(int uses) { SetBoosterUses(Boosters::BoosterType::Booster_1, uses); }
    int Booster2Uses() const { return BoosterUses(Boosters::BoosterType::Booster_2); }
    void SetBooster2Uses(int uses) { SetBoosterUses(Boosters::BoosterType::Booster_2, uses); }
    int Booster3Uses() const { return BoosterUses(Boosters::BoosterType::Booster_3); }
    void SetBooster3Uses(int uses) { SetBoosterUses(Boosters::BoosterType::Booster_3, uses); }
    int Booster4Uses() const { return BoosterUses(Boosters::BoosterType::Booster_4); }
    void SetBooster4Uses(int uses) { SetBoosterUses(Boosters::BoosterType::Booster_4, uses); }

    // The switches are on until they are first set.
    bool SoundEnabled() const;
    void SetSoundEnabled(bool enabled);
    bool HapticEnabled() const;
    void SetHapticEnabled(bool enabled);
    bool ReachedGoalsTutorial() const;
    void SetReachedGoalsTutorial(bool reached);

private:
    void OnCreate() override;
};

} // namespace Game::Scripts::Core
