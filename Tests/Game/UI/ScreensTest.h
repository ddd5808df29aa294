#pragma once

#include "Tests/Game/SmallGameTest.h"

namespace Tests {

/// A small game of the real managers, with bare screens and levels without fruit, on tuning of its own.
/// The levels by index: Tutor, Plain (5 moves), Timed (bonus, 75 seconds), Boss, Odd (no type).
class ScreensTest : public SmallGameTest {
protected:
    ScreensTest();

    /// Starts in the menu. The overrides are laid over the children of the game's canvas.
    void Boot(const std::string& canvasOverrides = "{}");
    void Play(int levelIndex);

    /// By path from the canvas.
    Engine::SceneObject& At(std::string_view path) const;
    const std::string& TextAt(std::string_view path) const;
    Engine::SceneObject& SpawnOnCanvas(std::string yaml);
    /// A real tap on the object's pivot.
    void Press(const Engine::SceneObject& object);

private:
    Engine::Ref<Engine::SceneObject> _canvas;
};

} // namespace Tests
