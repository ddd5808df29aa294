/*
 * Boots the game in a world of its own and plays it frame by frame. Everything that waits or taps
 * comes down to Step(), which advances the world, checks the invariants and collects the sound. A
 * tap on an object or button first polls for a point that stands still, then presses and releases
 * there. Log lines are sorted into errors and counts from before the world exists, so those of the
 * boot are caught too.
 */
#include "Tools/Playtest/Session/Session.h"

#include "Tools/Playtest/Session/Finding.h"

#include "Game/Scripts/Core/StaticPrefs.h"
#include "Game/Scripts/Core/UIManager.h"

#include "Engine/Data/Content.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Application.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Scene/SceneLoad.h"

#include <algorithm>
#include <cmath>

namespace Playtest {

using namespace Engine;
using namespace Game::Scripts::Core;

const std::shared_ptr<Content>& ShippedContent()
{
    static const auto content = std::make_shared<Content>(FindContentFolder());
    return content;
}

SessionOptions SessionOptions::AtLevel(int index, std::uint64_t seed)
{
    // With index 3 the levels 0, 1 and 2 are won, so the count of completed levels is 3 as well.
    return {.Seed = seed, .Saved = {{"Level", index}, {"CompleteLevelsCount", index}}};
}

void SessionOptions::ReplaceLevel(int index, std::string text)
{
    // The shared content serves other sessions, so the change goes into a fresh one. A second call
    // starts afresh again and drops the first replacement.
    Files = std::make_shared<Content>(FindContentFolder());
    Files->AddText(Files->List("Levels", ".yaml").at(index), std::move(text));
}

Session::Session(const SessionOptions& options)
    : _logRedirect([this](Log::Severity severity, std::string_view message) {
          if (severity == Log::Severity::Error)
              _errors.emplace_back(message);
          else
              ++_timesLogged[std::string(message)];
      }),
      _audio(options.Listens ? AudioOutput::Open(2) : nullptr)
{
    _world.emplace(WorldOptions{.Files = options.Files,
                                .Seed = options.Seed,
                                .PreferencesFile = options.PreferencesFile,
                                .Language = options.Language,
                                .LoadsWaitForWorkers = options.LoadsWaitForWorkers});
    World::Get<Screen>().Size = options.ScreenSize;
    for (const auto& [key, value] : options.Saved)
        Preferences::Set(key, value);
    SceneLoad::Now("Boot");
}

void Session::Step(double seconds)
{
    const auto step = [&] { _world->Step(seconds); };
    if (_runFrame)
        _runFrame(step);
    else
        step();
    // As the game does once its first picture is up.
    if (Time::Frame() == 1)
        SceneLoad::PrepareAhead();
    // A breach is logged as an error, so the redirect puts it into _errors before Step() returns.
    _invariants.Check();
    if (_audio) {
        _audio->Update();
        const std::vector<float> frame = _audio->Mix(static_cast<int>(std::lround(seconds * AudioOutput::RATE)));
        _heard.insert(_heard.end(), frame.begin(), frame.end());
    }
}

void Session::Run(double seconds)
{
    // Rounds to whole frames: 0.5 seconds is 30 steps, and less than half a frame is none.
    for (long framesLeft = std::lround(seconds / FRAME_SECONDS); framesLeft > 0; --framesLeft)
        Step();
}

bool Session::RunUntil(const Condition& condition, double seconds)
{
    // The condition is tested before each step and once more after the last, so one that already
    // holds costs no frame, and zero seconds still tests it once.
    for (long framesLeft = std::lround(seconds / FRAME_SECONDS); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        Step();
    }
    return true;
}

bool Session::WaitFor(UIState state, double seconds)
{
    // State() alone would report LoadingScreen during the load, so a wait for that state would end
    // too early without the first test.
    return RunUntil([&] { return StaticPrefs::LoadingComplete() && State() == state; }, seconds);
}

UIState Session::State() const
{
    return StaticPrefs::LoadingComplete() ? UIManager::Instance->CurrentState() : UIState::LoadingScreen;
}

void Session::Tap(Vec2 position)
{
    InputFeed& input = World::Get<InputFeed>();
    input.FingerDown(0, position);
    // The press needs a frame of its own, or the game would get down and up together.
    Step();
    input.FingerUp(0);
    Step();
}

bool Session::Tap(const SceneObject& target, double seconds)
{
    // The target may be destroyed while frames pass. Then there is no point, and the wait runs
    // out.
    const std::optional<Vec2> point = FindWhenStill(
        [remembered = Ref(target)] { return remembered ? TouchPoint(*remembered) : std::nullopt; }, seconds);
    return TapIfFound(point);
}

bool Session::TapButton(std::string_view name, double seconds)
{
    return TapIfFound(FindButton(name, seconds));
}

bool Session::TapIfFound(const std::optional<Vec2>& point)
{
    if (point)
        Tap(*point);
    return point.has_value();
}

bool Session::WaitForButton(std::string_view name, double seconds)
{
    return FindButton(name, seconds).has_value();
}

std::optional<Vec2> Session::FindButton(std::string_view name, double seconds)
{
    const auto findPoint = [name]() -> std::optional<Vec2> {
        for (const SceneObject* button : ReachableButtons()) {
            if (IsAtOrBelow(*button, name))
                return TouchPoint(*button);
        }
        return std::nullopt;
    };
    return FindWhenStill(findPoint, seconds);
}

std::optional<Vec2> Session::FindWhenStill(const std::function<std::optional<Vec2>()>& findPoint, double seconds)
{
    // Nobody aims at a button that is still sliding in, so it has to be in the same place in two frames.
    constexpr float STILL_PIXELS = 2;
    std::optional<Vec2> point;
    const auto standsStill = [&] {
        // Shifts the last frame's point into `before` and stores the new one. The first call has
        // nothing to compare with, so at least one step passes. A move from x 100 to 101 counts as
        // still, one from 100 to 105 does not, and a frame without a point starts the comparison
        // over.
        const std::optional<Vec2> before = std::exchange(point, findPoint());
        return before && point && glm::distance(*before, *point) < STILL_PIXELS;
    };
    if (!RunUntil(standsStill, seconds))
        return std::nullopt;
    return point;
}

int Session::CountLogged(std::string_view message) const
{
    const auto entry = _timesLogged.find(message);
    return entry == _timesLogged.end() ? 0 : entry->second;
}

} // namespace Playtest
