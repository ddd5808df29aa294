#pragma once

#include "Tests/Game/SmallGameTest.h"

namespace Tests {

/// The scene "Flow": every manager that the game flow calls, around levels without any fruit.
///
/// By saved index the levels are Lesson (the tutorial), Timed (2 seconds), Counted (2 moves) and Endless.
/// The cover takes 0.2 seconds to close, and a smooth ending 0.5. Back on the road, the camera pulls back by 2 over
/// 0.5 seconds.
class FlowTest : public SmallGameTest {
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
};

} // namespace Tests
