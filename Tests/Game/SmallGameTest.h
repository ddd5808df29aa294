#pragma once

#include "Tests/Support/RecordingMotor.h"
#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Core/UIManager.h"

namespace Tests {

/// The parts that small games of the real managers are put together from, as templates under "Test/", and a motor
/// that records what it is asked for. It spawns nothing itself.
///
/// "Test/Managers" lacks only its level lists, a camera and a UI. Its cover takes 0.2 seconds to close.
class SmallGameTest : public WorldTest {
protected:
    SmallGameTest();

    static GameManager& Flow() { return *GameManager::Instance; }
    static Level& CurLevel() { return *Flow().CurLevel(); }
    static Game::Scripts::Core::SavedStateManager& Saved() { return *Game::Scripts::Core::SavedStateManager::Instance; }
    static UIState State() { return UIManager::Instance->CurrentState(); }
    static bool IsInputLocked();

    RecordingMotor _motor;
};

} // namespace Tests
