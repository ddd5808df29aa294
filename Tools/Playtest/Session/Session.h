#pragma once

#include "Tools/Playtest/Session/Invariants.h"

#include "Game/Scripts/Core/UIState.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

#include <functional>
#include <map>
#include <optional>

namespace Playtest {

/// The content beside the executable, parsed once for all sessions.
const std::shared_ptr<Engine::Content>& ShippedContent();

struct SessionOptions {
    /// A player who has won every level before the one with this saved index.
    static SessionOptions AtLevel(int index, std::uint64_t seed = 1);

    /// Gives the session content of its own, in which the level with this saved index has this text.
    void ReplaceLevel(int index, std::string text);

    std::shared_ptr<Engine::Content> Files = ShippedContent();
    std::uint64_t Seed = 1;
    std::map<std::string, int> Saved;      ///< Written into the preferences before the game boots.
    std::filesystem::path PreferencesFile; ///< Empty keeps them in memory.
    std::string Language = "en";
    Engine::Vec2Int ScreenSize = Engine::Screen{}.Size;
    bool Listens = false; ///< Mixes the game's sound into memory, frame by frame, as a sound card would play it.
    bool LoadsWaitForWorkers = true; ///< Off, the load runs as in a window, and its frames vary from run to run.
};

/// One run of the shipped game, from its boot scene, on a stepped clock and without a window. It owns the current
/// world, takes the log, and checks the invariants after every frame: a broken one is an error like any other.
class Session final {
public:
    using Condition = std::function<bool()>;

    /// Runs one frame of the game by calling `step` once, and may do more around it: draw it, or time it.
    using FrameRunner = std::function<void(const std::function<void()>& step)>;

    static constexpr double FRAME_SECONDS = 1.0 / 60;

    explicit Session(const SessionOptions& options = {});

    /// Every frame from now on goes through this runner, as a window would run it.
    void RunFramesThrough(FrameRunner runner) { _runFrame = std::move(runner); }

    /// One frame.
    void Step(double seconds = FRAME_SECONDS);
    void Run(double seconds);

    /// Steps until the condition holds. False when it still does not after that long.
    [[nodiscard]] bool RunUntil(const Condition& condition, double seconds = 20);

    /// The same, until the loading overlay has gone and the UI is in this state.
    [[nodiscard]] bool WaitFor(UIState state, double seconds = 20);

    /// LoadingScreen for as long as the loading overlay is up.
    UIState State() const;

    /// A finger down for one frame and up in the next, at screen pixels.
    void Tap(Engine::Vec2 position);

    /// Waits until a finger can reach the object, then taps it. False when none could in that time.
    [[nodiscard]] bool Tap(const Engine::SceneObject& target, double seconds = 5);

    /// The same for the first button that can be reached and has this name, or lies below an object that has.
    [[nodiscard]] bool TapButton(std::string_view name, double seconds = 5);

    /// Waits as TapButton does, and does not tap.
    [[nodiscard]] bool WaitForButton(std::string_view name, double seconds = 5);

    /// Ends the game, so that what its clean-up logs is among the errors. Nothing else may follow.
    void Close() { _world.reset(); }

    const std::vector<std::string>& Errors() const { return _errors; }
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// How many information lines so far were exactly this.
    int CountLogged(std::string_view message) const;

    /// What a listening session has sounded since the last call: stereo, left and right in turn, -1 to 1, at
    /// AudioOutput::RATE.
    std::vector<float> TakeHeard() { return std::exchange(_heard, {}); }

private:
    bool TapIfFound(const std::optional<Engine::Vec2>& point);

    /// Where the button can be tapped once it stands still.
    std::optional<Engine::Vec2> FindButton(std::string_view name, double seconds);
    std::optional<Engine::Vec2> FindWhenStill(const std::function<std::optional<Engine::Vec2>()>& findPoint,
                                              double seconds);

    std::vector<std::string> _errors;
    std::map<std::string, int, std::less<>> _timesLogged;
    Engine::Log::Redirect _logRedirect;
    std::unique_ptr<Engine::AudioOutput> _audio; ///< Before the world, which ends first.
    std::vector<float> _heard;
    std::optional<Engine::World> _world;
    FrameRunner _runFrame;
    Invariants _invariants;
};

} // namespace Playtest
