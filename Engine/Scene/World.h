#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/System.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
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
    static World& Current();

    /// The current world's one T, made on first use. This is where state lives that would otherwise be static.
    /// A T derived from System is stepped in its phase from then on.
    template <class T>
    static T& Get();

    /// Runs one frame that took this many real seconds: every Phase, in order.
    void Step(double seconds);

    const WorldOptions& Options() const;

    /// The objects without a parent, oldest first.
    std::vector<SceneObject*> Roots() const;

    /// By names from a root, such as "Canvas/Hud/Coins", active or not. For tests and tools: the game uses Refs.
    SceneObject* FindObject(std::string_view path) const;
};

} // namespace Engine
