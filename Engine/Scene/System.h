#pragma once

namespace Engine {

/// The steps of one frame, in the order in which they run.
enum class Phase {
    SceneLoading,
    Input,
    Pointers,
    Start,
    Physics,
    Tasks,
    Update,
    DelayedCalls,
    Routines,
    Tweens,
    Animation,
    Navigation,
    Particles,
    LateUpdate,
    LatePoses,
    Destruction,
    Audio,
    Preferences,
    Layout,
};

/// A facility's share of the frame. It names its step in a `static constexpr Phase PHASE`, is made by the first
/// World::Get that asks for it, and outlives every scene object of that world.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Step() = 0;
};

} // namespace Engine
