/*
 * Drives the session with random touches, keys and frame times, all drawn from one seeded
 * generator. Romp draws a habit by weight, acts it out and lets a few frames pass, while each
 * change of mood sets new weights. Dragging and fidgeting record which fingers are down, so that a
 * later turn can lift those still resting. Taps by finger 0 press and release within one call and
 * leave that record alone.
 */
#include "Tools/Playtest/Players/Monkey.h"

#include "Tools/Playtest/Players/CheatPanel.h"
#include "Tools/Playtest/Session/Finding.h"
#include "Tools/Playtest/Session/Match.h"

#include "Game/Scripts/Boosters/UIBoosterButton.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/UI/Settings/SettingsWindow.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/UI/DropdownList.h"

namespace Playtest {

using namespace Engine;
using namespace Game::Scripts;

static constexpr Rect WHOLE_SCREEN{{0, 0}, {1, 1}};
// Shares of the screen, which PointWithin turns into pixels: on a screen of 1000 by 2000, x runs
// from 100 to 900 and y from 800 to 1500.
static constexpr Rect OVER_THE_CRATE{{0.1f, 0.4f}, {0.9f, 0.75f}};

/// Both from the middle of an open list.
static constexpr Rect LIST_SCROLL{{0, -0.3f}, {0, 1}};
static constexpr Rect AMONG_THE_ROWS{{0, -0.15f}, {0, 0.15f}};

/// A drag may leave the window.
static constexpr Rect BEYOND_THE_SCREEN{{-0.2f, -0.1f}, {1.2f, 1.1f}};

/// Those that the game listens to, and one that it does not.
static constexpr std::array KEYS{Key::A, Key::D, Key::S, Key::V, Key::M, Key::R, Key::U, Key::Escape};

template <class Part>
static std::vector<SceneObject*> ObjectsOf(const std::vector<Part*>& parts)
{
    std::vector<SceneObject*> objects;
    for (const Part* part : parts)
        objects.push_back(&part->Owner());
    return objects;
}

// The frame time is drawn from _random, so _random must stay declared before _frameSeconds in the
// class. It lies between 1/120 and 1/20 of a second and is kept for the monkey's whole life.
Monkey::Monkey(Session& session, std::uint64_t seed)
    : _session(session), _random(seed), _frameSeconds(1 / _random.Range(20.0f, 120.0f))
{
}

// The end is looked at only between turns, so a long habit may run past it. _moodEnd starts at 0,
// so the first turn sets a mood before any habit is drawn, and a mood can last into the next call.
void Monkey::Romp(double seconds)
{
    for (const double end = Time::Now() + seconds; Time::Now() < end;) {
        if (Time::Now() >= _moodEnd)
            ChangeMood();
        std::invoke(ChooseHabit().Act, this);
        Step(_random.Range(0, 8));

        // The controls hear only the oldest finger, so one that rested for long would spare them all the others.
        if (OneIn(2))
            LiftAll();
        if (OneIn(3))
            CloseWindows();
    }
}

void Monkey::HandOver()
{
    LiftAll();
    World::Get<InputFeed>().KeyDown(Key::S);
    _session.Run(1);
    CloseWindows();
    _session.Run(1);
}

void Monkey::ChangeMood()
{
    // A meddler never lets a level last, so crates fill and queues run out only in the long spells without it.
    const int meddling = OneIn(2) ? 1 : 0;
    _moodEnd = Time::Now() + _random.Range(2.0f, meddling ? 50.0f : 150.0f);
    _habits = {
        {&Monkey::Idle, 4},
        {&Monkey::TapAnywhere, 4},
        {&Monkey::DropFruit, 60},
        {&Monkey::Drag, 15},
        {&Monkey::FidgetWithAnotherFinger, 8},
        {&Monkey::PressKey, 3},
        {&Monkey::UseBooster, 4},
        {&Monkey::MoveOn, 10},
        {&Monkey::PressButton, 6 * meddling},
        {&Monkey::ChangeSettings, 3 * meddling},
        {&Monkey::Cheat, 12 * meddling},
    };
    // A shift by 0 to 3 multiplies by 1, 2, 4 or 8, so a weight of 60 becomes 60, 120, 240 or 480.
    // A weight of 0 stays 0, which keeps the meddling habits out of a calm mood.
    for (Habit& habit : _habits)
        habit.Weight <<= _random.Range(0, 4);

    // Meddling wipes the saves so often that most spells would be spent in the tutorial, with no booster to hand.
    if (!meddling && Cheats::EzCheats::Instance && !OneIn(4))
        LaunchAnyLevel();
}

void Monkey::CloseWindows()
{
    // The list goes first, at pixel (1, 1) in the corner: a tap on an object is skipped while
    // something covers it, and an open list could cover the close buttons.
    if (FindRunning<DropdownList>())
        Tap(Vec2(1));
    // IsOpen throws where there is no panel, so the instance must be tested before it.
    if (Cheats::EzCheats::Instance && CheatPanel::IsOpen())
        Tap(CheatPanel::CloseButton());
    if (const auto* settings = FindRunning<UI::Settings::SettingsWindow>())
        Tap(*settings->Owner().FindChild("Panel/Close"));
}

void Monkey::Idle()
{
    Step(_random.Range(1, 90));
}

void Monkey::TapAnywhere()
{
    Tap(PointWithin(WHOLE_SCREEN));
}

void Monkey::DropFruit()
{
    Tap(PointWithin(OVER_THE_CRATE));
}

void Monkey::Drag()
{
    InputFeed& input = World::Get<InputFeed>();
    input.FingerDown(0, PointWithin(OneIn(2) ? OVER_THE_CRATE : WHOLE_SCREEN));
    // Lift sends nothing for a finger that is not marked as down, so without this the drag would
    // never end.
    _isDown[0] = true;
    for (int moves = _random.Range(1, 6); moves > 0; --moves) {
        Step(_random.Range(0, 6));
        input.FingerMove(0, PointWithin(BEYOND_THE_SCREEN));
        if (OneIn(8))
            FidgetWithAnotherFinger();
    }
    Lift(0);
}

void Monkey::FidgetWithAnotherFinger()
{
    const int finger = _random.Range(1, FINGERS);
    // The exchange marks the finger as down and tells whether it was so already. A raised finger
    // goes down; a resting one moves one time in three and is lifted otherwise, which clears the
    // mark.
    if (!std::exchange(_isDown[finger], true))
        World::Get<InputFeed>().FingerDown(finger, PointWithin(WHOLE_SCREEN));
    else if (OneIn(3))
        World::Get<InputFeed>().FingerMove(finger, PointWithin(BEYOND_THE_SCREEN));
    else
        Lift(finger);
}

void Monkey::PressKey()
{
    World::Get<InputFeed>().KeyDown(KEYS[_random.Range(0, std::ssize(KEYS))]);
}

void Monkey::PressButton()
{
    TapOneOf(ReachableButtons());
}

void Monkey::MoveOn()
{
    if (_session.State() != UIState::ActionPhase)
        PressButton();
}

void Monkey::UseBooster()
{
    TapOneOf(ObjectsOf(FindAll<Boosters::UIBoosterButton>()));
    Step(_random.Range(0, 20));
    // The match is looked up only after the steps above, since the level may have ended during
    // them. One time in five no fruit is tapped, and the booster is left as it is.
    if (const std::optional<Match> match = Match::Current(); match && !OneIn(5))
        TapOneOf(ObjectsOf(match->GetLevel().Owner().FindAllInTree<GameItem>()));
}

void Monkey::ChangeSettings()
{
    std::vector<SceneObject*> buttons = ReachableButtons();
    std::erase_if(buttons, [](const SceneObject* button) { return !IsAtOrBelow(*button, "Settings"); });
    TapOneOf(buttons);
    for (int presses = _random.Range(0, 4); presses > 0; --presses) {
        Step(_random.Range(0, 20));
        PressButton();
    }
}

void Monkey::Cheat()
{
    if (!Cheats::EzCheats::Instance)
        return;
    Tap(CheatPanel::OpenButton());
    for (int presses = _random.Range(1, 4); presses > 0; --presses) {
        // Controls() includes hidden ones, which TapOneOf drops. ChooseFromOpenList then does
        // nothing unless a list is open.
        TapOneOf(ObjectsOf(CheatPanel::Controls()));
        ChooseFromOpenList();
        Step(_random.Range(0, 10));
    }
    Tap(CheatPanel::CloseButton());
}

// The caller must have checked that the cheats exist, since the lookups throw without the panel.
// Fingers are lifted first because one left resting by a fidget would keep the controls from
// hearing these taps.
void Monkey::LaunchAnyLevel()
{
    LiftAll();
    Tap(CheatPanel::OpenButton());
    Tap(CheatPanel::LevelList());
    ChooseFromOpenList();
    Tap(CheatPanel::Captioned("+1000$").Owner());
    Tap(CheatPanel::Captioned("Launch").Owner());
    Tap(CheatPanel::CloseButton());
}

void Monkey::ChooseFromOpenList()
{
    const auto* list = FindRunning<DropdownList>();
    if (!list)
        return;
    const auto& panel = list->Owner().FindChild("Panel")->Get<UITransform>();
    const Vec2 middle = panel.ToWorld({panel.LocalRect().Center(), 0});

    // A drag up or down to scroll, then a tap near the middle to choose a row. The steps put each
    // event in a frame of its own, and the finger is up again before Tap presses it anew.
    InputFeed& input = World::Get<InputFeed>();
    input.FingerDown(0, middle);
    Step();
    input.FingerMove(0, middle + PointWithin(LIST_SCROLL));
    Step();
    input.FingerUp(0);
    Step();
    Tap(middle + PointWithin(AMONG_THE_ROWS));
}

const Monkey::Habit& Monkey::ChooseHabit()
{
    int total = 0;
    for (const Habit& habit : _habits)
        total += habit.Weight;
    // Takes weights off the draw until it falls below zero. With weights 4, 4 and 60, a draw of 7
    // goes to 3 and then to -1, which picks the second. A weight of 0 can't be picked, and as the
    // draw is below the total, some habit always is.
    int drawn = _random.Range(0, total);
    return *std::ranges::find_if(_habits, [&](const Habit& habit) { return (drawn -= habit.Weight) < 0; });
}

void Monkey::Step(int frames)
{
    for (; frames > 0; --frames, ++_frames) {
        // About one frame in 60 is odd: a quarter of those take no time at all, the others 0.05 to
        // 0.6 seconds. The rest stay within half to one and a half times the monkey's own frame
        // time.
        if (OneIn(60))
            _session.Step(OneIn(4) ? 0 : _random.Range(0.05f, 0.6f));
        else
            _session.Step(_frameSeconds * _random.Range(0.5f, 1.5f));
    }
}

void Monkey::Tap(Vec2 position)
{
    World::Get<InputFeed>().FingerDown(0, position);
    // From 0 to 3 frames, so a press may begin and end with no frame between.
    Step(_random.Range(0, 4));
    World::Get<InputFeed>().FingerUp(0);
    Step(2);
}

void Monkey::Tap(const SceneObject& target)
{
    if (const std::optional<Vec2> point = TouchPoint(target))
        Tap(*point);
}

void Monkey::TapOneOf(std::vector<SceneObject*> targets)
{
    std::erase_if(targets, [](const SceneObject* target) { return !TouchPoint(*target); });
    if (!targets.empty())
        Tap(*targets[_random.Range(0, static_cast<int>(targets.size()))]);
}

void Monkey::Lift(int finger)
{
    // Clears the mark and stops if the finger was up, so LiftAll can be called at any time without
    // sending stray events.
    if (!std::exchange(_isDown[finger], false))
        return;
    if (OneIn(6))
        World::Get<InputFeed>().FingerCancel(finger);
    else
        World::Get<InputFeed>().FingerUp(finger);
}

void Monkey::LiftAll()
{
    for (int finger = 0; finger < FINGERS; ++finger)
        Lift(finger);
}

Vec2 Monkey::PointWithin(Rect shareOfScreen)
{
    const Vec2 share{_random.Range(shareOfScreen.Min.x, shareOfScreen.Max.x),
                     _random.Range(shareOfScreen.Min.y, shareOfScreen.Max.y)};
    return share * Vec2(World::Get<Screen>().Size);
}

} // namespace Playtest
