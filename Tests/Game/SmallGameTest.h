#pragma once

#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Core/UIManager.h"

#include "Engine/Haptics/Haptics.h"

namespace Tests {

/// The parts that small games of the real managers are put together from, as templates under "Test/", and a motor
/// that records what it is asked for. It spawns nothing itself.
///
/// "Test/Managers" lacks only its level lists, a camera and a UI. Its cover takes 0.2 seconds to close.
class SmallGameTest : public WorldTest, private Engine::IVibrationMotor {
protected:
    SmallGameTest();
    ~SmallGameTest() override;

    static GameManager& Flow() { return *GameManager::Instance; }
    static Level& CurLevel() { return *Flow().CurLevel(); }
    static Game::Scripts::Core::SavedStateManager& Saved() { return *Game::Scripts::Core::SavedStateManager::Instance; }
    static UIState State() { return UIManager::Instance->CurrentState(); }
    static bool IsInputLocked();

    std::vector<Engine::Vibration> _vibrations;

private:
    void Vibrate(Engine::Vibration vibration) override { _vibrations.push_back(vibration); }
};

} // namespace Tests
