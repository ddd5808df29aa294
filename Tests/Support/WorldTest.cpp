/*
 * Gives a test its own engine world, fed with the shipped content plus files added as text, and
 * moves it on in frames of fixed length. Log messages are gathered along the way, and errors the
 * test has not taken fail it at the end.
 */
#include "Tests/Support/WorldTest.h"

#include "Engine/Data/Content.h"
#include "Engine/Data/Template.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Application.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tests {

using namespace Engine;

WorldTest::WorldTest()
    : _logRedirect([this](Log::Severity severity, std::string_view message) {
          (severity == Log::Severity::Error ? _loggedErrors : _loggedInformation).emplace_back(message);
      }),
      _testContent(std::make_shared<Content>(FindContentFolder()))
{
    NewWorld();
}

WorldTest::~WorldTest()
{
    // The world goes first, so that errors logged while it ends are reported too.
    _testWorld.reset();
    for (const std::string& error : _loggedErrors)
        ADD_FAILURE() << "An error was logged: " << error;
}

void WorldTest::NewWorld(WorldOptions options)
{
    options.Files = _testContent;
    // The old world is gone before the new one is built, so the two never exist together.
    _testWorld.reset();
    _testWorld = std::make_unique<World>(std::move(options));
}

void WorldTest::AddFile(std::string path, std::string yaml)
{
    _testContent->AddText(std::move(path), std::move(yaml));
}

SceneObject& WorldTest::Spawn(std::string yaml, Transform* parent)
{
    // A new number for each spawn keeps one template from replacing another.
    const std::string path = "Spawned" + std::to_string(++_templatesSpawned);
    AddFile(path, std::move(yaml));
    return ObjectTemplate(path).Instantiate(parent);
}

void WorldTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        _testWorld->Step(FRAME_SECONDS);
}

void WorldTest::Run(double seconds)
{
    // Rounds to the nearest frame, as a quotient just under a whole number would otherwise lose
    // one.
    Step(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is asked before the first frame and again after the last, so 0 seconds still
    // asks once.
    for (long framesLeft = std::lround(seconds / FRAME_SECONDS); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        Step();
    }
    return true;
}

void WorldTest::Tap(Vec2 position)
{
    InputFeed& input = World::Get<InputFeed>();
    input.FingerDown(0, position);
    // Press and release fall in separate frames, so the game sees the finger down for one.
    Step();
    input.FingerUp(0);
    Step();
}

void WorldTest::Drag(Vec2 from, Vec2 to)
{
    constexpr int MOVES = 4;
    InputFeed& input = World::Get<InputFeed>();
    input.FingerDown(0, from);
    Step();
    for (int move = 1; move <= MOVES; ++move) {
        // From 0 to 100 the finger goes to 25, 50, 75 and 100, a frame at each.
        input.FingerMove(0, Lerp(from, to, static_cast<float>(move) / MOVES));
        Step();
    }
    input.FingerUp(0);
    Step();
}

std::vector<std::string> WorldTest::TakeErrors()
{
    return std::exchange(_loggedErrors, {});
}

int WorldTest::CountLogged(std::string_view message) const
{
    // Counts whole messages that are equal, not parts of them.
    return static_cast<int>(std::ranges::count(_loggedInformation, message));
}

testing::AssertionResult IsNear(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance)
{
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

} // namespace Tests
