#pragma once

#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Core/UIManager.h"

namespace Tests {

/// The scene "Flow": every manager that the game flow calls, around levels without any fruit.
///
/// By saved index the levels are Lesson (the tutorial), Timed (2 seconds), Counted (2 moves) and Endless.
/// The cover takes 0.2 seconds to close, and a smooth ending 0.5.
class FlowTest : public WorldTest {
protected:
    static constexpr int LESSON = 0;
    static constexpr int TIMED = 1;
    static constexpr int COUNTED = 2;
    static constexpr int ENDLESS = 3;

    FlowTest();

    /// Opens the scene with this saved index, and lets it come to rest.
    void Open(int levelIndex);

    /// Opens the scene and starts that level.
    void Play(int levelIndex);

    void WaitForCover() { Run(0.3); }

    /// The names of all levels in the world.
    static std::vector<std::string> LiveLevels();

    /// By its path below the scene's one root.
    static Engine::SceneObject& At(const std::string& path);

    static GameManager& Flow() { return *GameManager::Instance; }
    static Level& CurLevel() { return *Flow().CurLevel(); }
    static Game::Scripts::Core::SavedStateManager& Saved() { return *Game::Scripts::Core::SavedStateManager::Instance; }
    static UIState State() { return UIManager::Instance->CurrentState(); }
};

} // namespace Tests
