/*
 * Plays by looking and tapping: in each turn of a match it takes a fresh Sight, asks the aim for a
 * world x and taps over it, or steps the session while no drop is due. Entering a level, dropping
 * one fruit and playing to the end go through the same readiness test, which rests on the fruit in
 * the hand and the earliest time of the next drop. Waits for the game have a deadline in game
 * time, so a game that stops answering gives false or a stuck result, not an endless loop.
 */
#include "Tools/Playtest/Players/AutoPlayer.h"

#include "Tools/Playtest/Session/Finding.h"
#include "Tools/Playtest/Session/Match.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/UITransform.h"

#include <algorithm>

namespace Playtest {

using namespace Engine;

/// How long a player waits for the game to answer before calling it stuck.
static constexpr double PATIENCE_SECONDS = 30;

static bool IsLevelInPlay()
{
    const std::optional<Match> match = Match::Current();
    return match && !match->GetLevel().HasEnded();
}

// Null both when no level is in play and when the hand is empty, so callers need not tell the two
// apart.
static GameItem* HeldFruit()
{
    return IsLevelInPlay() ? Match::Current()->HeldFruit() : nullptr;
}

/// On the menu and on the end screens, the way on is the largest button that is meant for players.
static const SceneObject* LargestButton()
{
    const auto area = [](const SceneObject* button) {
        const Vec2 size = button->Get<UITransform>().Size();
        return size.x * size.y;
    };
    std::vector<SceneObject*> buttons = ReachableButtons();
    std::erase_if(buttons, [](const SceneObject* button) { return IsAtOrBelow(*button, "Cheats"); });
    // The maximum of an empty range is undefined, so the empty case is split off first.
    return buttons.empty() ? nullptr : std::ranges::max(buttons, {}, area);
}

bool AutoPlayer::EnterLevel()
{
    constexpr double LOOK_SECONDS = 1;
    const auto isIn = [&] { return _session.State() == UIState::ActionPhase && IsLevelInPlay(); };
    const double deadline = Time::Now() + PATIENCE_SECONDS;
    UIState seen = UIState::LoadingScreen;
    while (!_session.RunUntil(isIn, LOOK_SECONDS)) {
        if (Time::Now() > deadline)
            return false;
        // A screen is given time to put up all its buttons.
        const bool hasSettled = std::exchange(seen, _session.State()) == _session.State();
        // Two looks in a row must find the same state. The first to find Start only notes it, and
        // the next one, if it is still Start, goes on to tap.
        if (!hasSettled || (seen != UIState::Start && seen != UIState::Finish))
            continue;
        // ReachableButtons keeps only objects that have a touch point, so the dereference below
        // finds one.
        if (const SceneObject* button = LargestButton())
            _session.Tap(*TouchPoint(*button));
    }
    _session.Run(LOOK_SECONDS);
    return true;
}

bool AutoPlayer::DropAt(float x)
{
    if (!_session.RunUntil([&] { return IsReadyToDrop(); }, PATIENCE_SECONDS))
        return false;
    TapOver(x);
    return true;
}

bool AutoPlayer::PlayUntil(const Session::Condition& condition, double seconds)
{
    const double deadline = Time::Now() + seconds;
    double handEmptiedAt = Time::Now();
    bool wasHolding = false;
    while (!condition()) {
        // True only in the frame where a held fruit has just gone. A new fruit does not reset the
        // clock, so one that never leaves the hand runs it out too: emptied at 100 s, the player
        // gives up after 130 s.
        if (std::exchange(wasHolding, HeldFruit() != nullptr) && !wasHolding)
            handEmptiedAt = Time::Now();
        if (!IsLevelInPlay() || Time::Now() > std::min(deadline, handEmptiedAt + PATIENCE_SECONDS))
            return false;

        if (IsReadyToDrop())
            TapOver(_aim(Sight::Of(*Match::Current())));
        else
            _session.Step();
    }
    return true;
}

MatchResult AutoPlayer::PlayMatch()
{
    if (!EnterLevel())
        return {};

    const double start = Time::Now();
    const bool hasEnded = PlayUntil([] { return !IsLevelInPlay(); });
    // Taken before the wait for the end screen, which therefore does not count. The outcome stays
    // Stuck unless that screen shows in time.
    MatchResult result{.Seconds = Time::Now() - start};
    const auto showsEnd = [&] { return _session.State() == UIState::Finish || _session.State() == UIState::Lose; };
    if (hasEnded && _session.RunUntil(showsEnd, PATIENCE_SECONDS))
        result.Outcome = _session.State() == UIState::Finish ? Outcome::Win : Outcome::Lose;
    return result;
}

bool AutoPlayer::IsReadyToDrop() const
{
    return Time::Now() >= _nextDropTime && HeldFruit();
}

void AutoPlayer::TapOver(float x)
{
    // The game reads the finger's x at the held fruit's depth, however far down the crate the finger is.
    const Vec3 held = HeldFruit()->GetTransform().Position();
    const Camera& camera = *Ref(Camera::Main());
    const Vec3 middle{held.x, Lerp(Match::FLOOR, held.y, 0.5f), held.z};
    // Set before the tap, so the second between drops runs from the press and includes any time
    // the tap takes.
    _nextDropTime = Time::Now() + SECONDS_BETWEEN_DROPS;
    _session.Tap({camera.WorldToScreen({x, held.y, held.z}).x, camera.WorldToScreen(middle).y});
}

} // namespace Playtest
