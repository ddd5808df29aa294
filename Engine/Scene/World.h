#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/System.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Content;
class SceneObject;

/// Everything that a world takes from outside, apart from time and input.
struct WorldOptions {
    std::shared_ptr<Content> Files; ///< May be shared by many worlds, which then parse each file once.
    std::uint64_t Seed = 1;
    UtcTime StartTime{std::chrono::days{20'000}};
    std::filesystem::path PreferencesFile; ///< Empty keeps the preferences in memory.
    std::string Language = "en";           ///< The system's language code.
    /// Whether a scene load's frames wait for its worker threads, so that how long it lasts depends on the content
    /// alone and the same seed gives the same game. A window turns it off, so that no frame of the bar waits.
    bool LoadsWaitForWorkers = true;
};

enum class Orientation { Any, Portrait };

/// The picture's size, and what the game asks of the window.
struct Screen {
    Vec2Int Size{1080, 1920}; ///< Pixels, without side bars; set by whoever shows the world.
    int TargetFrameRate = 60;
    Orientation WantedOrientation = Orientation::Any;
};

/// Owns the scene objects and every facility's state, and runs the frame. It needs no window, and the same options,
/// frame times and input give the same game. One exists at a time; destroying it frees everything, suspended tasks
/// included.
class World {
public:
    explicit World(WorldOptions options);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Throws std::logic_error when there is none.
    static World& Current()
    {
        if (!_current)
            ThrowNoWorld();
        return *_current;
    }

    /// The current world's one T, made on first use. This is where state lives that would otherwise be static.
    /// A T derived from System is stepped in its phase from then on.
    template <class T>
    static T& Get()
    {
        static const std::size_t slot = NewSlot();
        World& world = Current();
        if (slot >= world._slots.size() || !world._slots[slot])
            world.Make<T>(slot);
        return *static_cast<T*>(world._slots[slot]);
    }

    /// Runs one frame that took this many real seconds: every Phase, in order.
    void Step(double seconds);

    const WorldOptions& Options() const { return _options; }

    /// The objects without a parent, oldest first.
    std::vector<SceneObject*> Roots() const;

    /// By names from a root, such as "Canvas/Panel/Title", active or not. For tests and tools: the game uses Refs.
    SceneObject* FindObject(std::string_view path) const;

private:
    struct State {
        std::size_t Slot;
        std::shared_ptr<void> Value;
    };

    struct PhasedSystem {
        Phase When;
        System* Stepped;
    };

    [[noreturn]] static void ThrowNoWorld();
    static std::size_t NewSlot();

    template <class T>
    void Make(std::size_t slot)
    {
        const auto state = std::make_shared<T>();
        Adopt(slot, state);
        if constexpr (std::is_base_of_v<System, T>)
            Schedule(T::PHASE, *state);
    }

    void Adopt(std::size_t slot, std::shared_ptr<void> state);
    void Schedule(Phase phase, System& system);
    void Run(Phase phase);

    static inline World* _current = nullptr;

    WorldOptions _options;
    std::vector<State> _states; ///< Oldest first.
    std::vector<void*> _slots;  ///< The same states, by the number that Get gives their type.
    std::vector<PhasedSystem> _systems;
};

} // namespace Engine
