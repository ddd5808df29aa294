#pragma once

#include "Tools/Playtest/Session/Session.h"

#include "Engine/Core/Random.h"

#include <array>

namespace Playtest {

/// Does whatever fingers and keys can do, in any order and at uneven frame times. Its habits change with its mood, so
/// that it plays long matches at some times, and never lets a level settle at others.
class Monkey final {
public:
    Monkey(Session& session, std::uint64_t seed);

    /// For this much game time, loading included.
    void Romp(double seconds);

    /// Does what whoever takes over would do first: lifts the fingers, closes what is open, and brings the camera back.
    void HandOver();

    int Frames() const { return _frames; }

private:
    /// More than a player uses; finger 0 is the one that taps and drags.
    static constexpr int FINGERS = 3;

    struct Habit {
        void (Monkey::*Act)();
        int Weight;
    };

    void Idle();
    void TapAnywhere();
    void DropFruit();
    void Drag();
    void FidgetWithAnotherFinger();
    void PressKey();
    void PressButton();
    void MoveOn();
    void UseBooster();
    void ChangeSettings();
    void Cheat();

    void ChangeMood();
    void CloseWindows();
    void LaunchAnyLevel();
    void ChooseFromOpenList();
    const Habit& ChooseHabit();
    void Step(int frames = 1);
    void Tap(Engine::Vec2 position);

    /// If a finger can reach it.
    void Tap(const Engine::SceneObject& target);

    /// Taps one of those that a finger can reach, if there is one.
    void TapOneOf(std::vector<Engine::SceneObject*> targets);

    void Lift(int finger);
    void LiftAll();
    Engine::Vec2 PointWithin(Engine::Rect shareOfScreen);
    bool OneIn(int chances) { return _random.Range(0, chances) == 0; }

    Session& _session;
    Engine::RandomGenerator _random;
    std::vector<Habit> _habits;
    double _moodEnd = 0; ///< Game time.
    float _frameSeconds;
    std::array<bool, FINGERS> _isDown{};
    int _frames = 0;
};

} // namespace Playtest
