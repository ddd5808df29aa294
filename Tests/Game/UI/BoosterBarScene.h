#pragma once

#include "Tests/Game/SmallGameTest.h"

#include "Game/Scripts/UI/Boosters/UIGameBoosters.h"

namespace Tests {

/// A booster bar with just enough of a game around it. Level 0 is a tutorial, and no level has been started yet.
///
/// Every booster costs 60 and starts with one use; booster 4 unlocks at level 5. The buttons stand at y = 100 and
/// x = 200, 400, 600, 800. The hammer takes 1 s to arrive, lands 0.4 s into a strike of 0.8 s, and returns in 0.5 s.
class BoosterBarScene : public SmallGameTest {
protected:
    BoosterBarScene();

    void StartLevel(int index);

    template <class T>
    T& At(std::string_view path) const
    {
        return Engine::Ref(_scene->FindChild(path))->Get<T>();
    }

    static Game::Scripts::UI::Boosters::UIGameBoosters& Bar()
    {
        return *Game::Scripts::UI::Boosters::UIGameBoosters::Instance;
    }

    Engine::Ref<Engine::SceneObject> _scene;
};

} // namespace Tests
