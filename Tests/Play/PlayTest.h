#pragma once

#include "Tools/Playtest/Players/AutoPlayer.h"
#include "Tools/Playtest/Session/Finding.h"
#include "Tools/Playtest/Session/Match.h"
#include "Tools/Playtest/Session/Session.h"

#include "Game/Scripts/Core/SavedStateManager.h"

#include <gtest/gtest.h>

namespace Tests {

/// The whole shipped game, played by touches. A test fails if a session ends with a logged error, or a broken
/// invariant, that it has not taken.
class PlayTest : public testing::Test {
protected:
    ~PlayTest() override;

    /// Ends the running game, if there is one, and boots a new one.
    void Boot(const Playtest::SessionOptions& options = {});

    /// Boots, and goes on until the saved level is in play. Throws std::runtime_error when it never is.
    void BootIntoLevel(const Playtest::SessionOptions& options);
    void BootIntoLevel(int index) { BootIntoLevel(Playtest::SessionOptions::AtLevel(index)); }

    /// Each throws std::bad_optional_access when there is none.
    Playtest::Session& App() { return _session.value(); }
    Playtest::AutoPlayer& Careful() { return _player.value(); }
    static Playtest::Match CurrentMatch() { return Playtest::Match::Current().value(); }

    static Game::Scripts::Core::SavedStateManager& Saved() { return *Game::Scripts::Core::SavedStateManager::Instance; }

private:
    void Quit();

    std::optional<Playtest::Session> _session;
    std::optional<Playtest::AutoPlayer> _player;
};

} // namespace Tests
