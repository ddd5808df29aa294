#pragma once

#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Core/UIManager.h"

#include "Engine/Haptics/Haptics.h"
#include "Engine/Scene/SceneObject.h"

namespace Tests {

/// A small game of the real managers, with bare screens and levels without fruit, on tuning of its own.
/// The levels by index: Tutor, Plain (5 moves), Timed (bonus, 75 seconds), Boss, Odd (no type).
class ScreensTest : public WorldTest, private Engine::IVibrationMotor {
protected:
    ScreensTest();
    ~ScreensTest() override;

    /// Starts in the menu. The overrides are laid over the children of the game's canvas.
    void Boot(const std::string& canvasOverrides = "{}");
    void Play(int levelIndex);

    /// By path from the canvas.
    Engine::SceneObject& At(std::string_view path) const;
    const std::string& TextAt(std::string_view path) const;
    Engine::SceneObject& SpawnOnCanvas(std::string yaml);
    /// A real tap on the object's pivot.
    void Press(const Engine::SceneObject& object);

    static Game::Scripts::Core::SavedStateManager& Saved();
    static UIState State() { return UIManager::Instance->CurrentState(); }

    std::vector<Engine::Vibration> Vibrations;

private:
    void Vibrate(Engine::Vibration vibration) override { Vibrations.push_back(vibration); }

    Engine::Ref<Engine::SceneObject> _canvas;
};

} // namespace Tests
