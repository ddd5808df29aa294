#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tests {

/// A fresh headless world over the shipped content, with preferences in memory and the log captured.
/// A test fails if it ends with a logged error that it has not taken.
class WorldTest : public testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    WorldTest();
    ~WorldTest() override;

    /// Replaces the world by a new one. The content, with the files added so far, is filled in.
    void NewWorld(Engine::WorldOptions options = {});

    /// Adds a data file for this test alone, or stands in for a shipped one.
    void AddFile(std::string path, std::string yaml);

    /// Instantiates a template written in place.
    Engine::SceneObject& Spawn(std::string yaml, Engine::Transform* parent = nullptr);

    void Step(int frames = 1);
    void Run(double seconds);

    /// Steps until the condition holds. False when it still does not after that long.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// A finger down for one frame and up in the next, at screen pixels.
    void Tap(Engine::Vec2 position);

    /// A finger down, moved over a few frames, and lifted.
    void Drag(Engine::Vec2 from, Engine::Vec2 to);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    /// How many information lines so far were exactly this.
    int CountLogged(std::string_view message) const;

private:
    std::vector<std::string> _loggedErrors;
    std::vector<std::string> _loggedInformation;
    Engine::Log::Redirect _logRedirect;
    std::shared_ptr<Engine::Content> _testContent;
    std::unique_ptr<Engine::World> _testWorld;
    int _templatesSpawned = 0;
};

/// Whether two vectors are within a distance of each other: EXPECT_TRUE(IsNear(a, b)).
testing::AssertionResult IsNear(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance = 1e-3f);

} // namespace Tests
