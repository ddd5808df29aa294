#pragma once

#include "Tools/Playtest/Players/Aim.h"
#include "Tools/Playtest/Session/Session.h"

namespace Playtest {

enum class Outcome { Win, Lose, Stuck };

struct MatchResult {
    Playtest::Outcome Outcome = Outcome::Stuck;
    double Seconds = 0; ///< Of game time, until the level ended.
};

/// Plays a session by touches alone, at a human pace, without boosters.
class AutoPlayer final {
public:
    static constexpr double SECONDS_BETWEEN_DROPS = 1;

    explicit AutoPlayer(Session& session, Aim aim = AimCarefully) : _session(session), _aim(std::move(aim)) {}

    /// Presses on through the loading, the menu and the end screens, until a level is in play and nothing covers it.
    [[nodiscard]] bool EnterLevel();

    /// Taps over this world x, as soon as it is time to and there is a fruit in the hand. False when none came.
    [[nodiscard]] bool DropAt(float x);

    /// Plays until the condition holds, which it looks at in every frame. False when the level ends first, the game
    /// stops handing out or taking fruit, or the time is up.
    [[nodiscard]] bool PlayUntil(const Session::Condition& condition, double seconds = LONGEST_MATCH_SECONDS);

    /// Enters a level and plays it, up to its end screen.
    MatchResult PlayMatch();

private:
    static constexpr double LONGEST_MATCH_SECONDS = 900;

    bool IsReadyToDrop() const;
    void TapOver(float x);

    Session& _session;
    Aim _aim;
    double _nextDropTime = 0;
};

} // namespace Playtest
