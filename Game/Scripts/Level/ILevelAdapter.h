#pragma once

#include "Game/Scripts/Boosters/BoosterType.h"
#include "Game/Scripts/Core/Lifecycle.h"

#include "Engine/Core/Event.h"

namespace Engine {
class Transform;
}

namespace Game::Scripts::Items {
class GameItem;
}

namespace Game::Scripts::Levels {

/// The match's way to what lies outside its container: the level's end, the booster bar and the rest of the UI.
class ILevelAdapter : public IBindable, public Core::IInitializable, public Core::IDisposable {
public:
    /// With the tapped fruit, which may be absent or have left the field since.
    Engine::Event<Boosters::BoosterType, Engine::Ref<Items::GameItem>> BoosterUsed;
    Engine::Event<Boosters::BoosterType> BoosterSelected;
    Engine::Event<Boosters::BoosterType> BoosterFinished;
    Engine::Event<Boosters::BoosterType> BoosterStarted;
    Engine::Event<> BoosterReseted;
    Engine::Event<> LevelWon;
    Engine::Event<> LevelLose;

    /// Whether Win or Lose has been called.
    virtual bool IsInWinLose() const = 0;
    virtual Engine::Transform& LevelRoot() const = 0;

    /// A locked UI takes no clicks.
    virtual void SetUiLock(bool lockEnabled) = 0;

    /// Only the first of all calls to these two counts.
    virtual void Win() = 0;
    virtual void Lose() = 0;

    /// Comes back through the bar as BoosterFinished.
    virtual void NotifyBoosterFinished(Boosters::BoosterType boosterType) = 0;

    /// The preview, the merge line and the booster bar.
    virtual void SetUiVisible(bool visible) = 0;
};

} // namespace Game::Scripts::Levels
