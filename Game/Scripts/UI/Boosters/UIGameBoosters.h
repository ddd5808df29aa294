#pragma once

#include "Game/Scripts/UI/Boosters/UIBoosters.h"

namespace Engine {
class UIGroup;
}

namespace Game::Scripts::Items {
class GameItem;
}

namespace Game::Scripts::Juice::Boosters {
class BoosterHammer;
}

namespace Game::Scripts::UI::Boosters {

extern template class UIBoosters<Items::GameItem>;

/// The game's booster bar, whose targets are fruit. It lives as long as the game scene, and each level listens to it.
class UIGameBoosters final : public UIBoosters<Items::GameItem> {
public:
    static inline Engine::Ref<UIGameBoosters> Instance;

    static void Describe(Engine::Type<UIGameBoosters>& type);

    Engine::Event<BoosterType> BoosterStarted;
    /// The booster takes effect: at once, or for booster 2 when the hammer lands. The item is null when none was
    /// tapped, and when the hammer's target has left the field in the meantime.
    Engine::Event<BoosterType, Items::GameItem*> BoosterUsed;
    Engine::Event<BoosterType> BoosterFinished;

    void NotifyBoosterFinished(BoosterType type);

private:
    bool ValidateClickedObject(Items::GameItem* clickedObject) override;
    void ExecuteBooster1Logic(Items::GameItem* clickedObject) override;
    void ExecuteBooster2Logic(Items::GameItem* clickedObject) override;
    void ExecuteBooster3Logic(Items::GameItem* clickedObject) override;
    void ExecuteBooster4Logic(Items::GameItem* clickedObject) override;
    void OnAwake() override;

    void ExecuteAtOnce(BoosterType type, Items::GameItem* item);

    Engine::Ref<Engine::UIGroup> _myCg;
    Engine::Ref<Juice::Boosters::BoosterHammer> _boosterHammer;
};

} // namespace Game::Scripts::UI::Boosters
