/*
 * Exercises the small helpers for recording and debugging: hand cursors, the frame rate label,
 * level and save cheats, camera keys and hotkeys. Each test spawns just the component it needs
 * from a text description into a booted game, feeds touches or keys through the shared input feed
 * and steps the world so that they take effect. The camera tests depend on whether a level is
 * being played, because the level supplies the station to return to.
 */
#include "Tests/Game/UI/ScreensTest.h"

#include "Game/Scripts/Cheats/LevelCheat.h"
#include "Game/Scripts/Cheats/PrefsCheat.h"
#include "Game/Scripts/Cheats/TouchCursor.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Gameplay/CameraController.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIGroup.h"

namespace Tests {
namespace {

using namespace Engine;
using Game::Scripts::Cheats::TouchCursor;

class AidsTest : public ScreensTest {
protected:
    AidsTest()
    {
        // Fast enough to arrive within a frame.
        AddFile("Settings/Camera", "{type: CameraSettings, cameraSwitchSpeed: 100, fromApInitToApSpeed: 100}");
        Boot();
    }

    // Feeds only the press, without a release. The camera tour types D twice in a row this way and
    // expects a move each time.
    void Type(Key key)
    {
        _feed.KeyDown(key);
        Step();
    }

    // Bound before the constructor body runs, so it refers to the feed of the world that exists
    // before Boot.
    InputFeed& _feed = World::Get<InputFeed>();
};

TEST_F(AidsTest, TheFirstHandFollowsTheFingerAndShrinksWhilePressed)
{
    const SceneObject& hand =
        SpawnOnCanvas("{rect: {}, components: {CheatHandCursor: {cursor: ., pressedScale: 0.5}}}");
    const Transform& cursor = hand.GetTransform();
    EXPECT_FALSE(hand.IsActive());
    hand.Get<TouchCursor>().SwitchVisibility();

    _feed.FingerDown(0, {100, 200});
    Run(0.3);
    EXPECT_TRUE(IsNear(cursor.Position(), {100, 200, 0}));
    _feed.FingerCancel(0);
    Run(0.3);
    // A cancelled touch sends the cursor back to the origin but leaves it at the pressed scale of
    // 0.5; it takes the press and release of the Tap below to restore 1.
    EXPECT_TRUE(IsNear(cursor.Position(), {}));
    EXPECT_TRUE(IsNear(cursor.LocalScale(), Vec3(0.5f)));

    Tap({5, 5});
    Run(0.3);
    EXPECT_TRUE(IsNear(cursor.LocalScale(), Vec3(1)));
}

TEST_F(AidsTest, TheSecondHandShowsOnlyDuringPressesAfterItIsSwitchedOn)
{
    const SceneObject& hand = SpawnOnCanvas("{rect: {}, components: {UIGroup: {}, CheatHandCursorV2: {cursor: .}}}");
    const auto alphaSoon = [&] {
        Run(0.3);
        return hand.Get<UIGroup>().Alpha();
    };
    _feed.FingerDown(0, {5, 5});
    EXPECT_EQ(alphaSoon(), 0);
    // Switching on in the middle of a press shows nothing yet; the finger has to lift and come
    // down again. Switching off, tested last, hides the hand even while the finger is still down.
    hand.Get<TouchCursor>().SwitchVisibility();
    EXPECT_EQ(alphaSoon(), 0);

    _feed.FingerUp(0);
    Step();
    _feed.FingerDown(0, {5, 5});
    EXPECT_EQ(alphaSoon(), 1);
    _feed.FingerUp(0);
    EXPECT_EQ(alphaSoon(), 0);

    _feed.FingerDown(0, {5, 5});
    Step(3);
    hand.Get<TouchCursor>().SwitchVisibility();
    EXPECT_EQ(alphaSoon(), 0);
}

TEST_F(AidsTest, TheFrameRateIsReadEveryFifthFrameUnlessThatTookNoTime)
{
    const auto& label = SpawnOnCanvas("{rect: {}, components: {Label: {}, UIFps: {text: .}}}").Get<Label>();
    // The first pass reads 1 / 0.017 = 58.8, shown as 58. The second pass gives the fifth frame no
    // time, so the old text must stay; a reading from any of the 0.05 s frames would show 20
    // instead.
    for (const double fifthFrame : {0.017, 0.0}) {
        while (Time::Frame() % 5 != 4)
            World::Current().Step(0.05);
        World::Current().Step(fifthFrame);
        World::Current().Step(0.05);
        EXPECT_EQ(label.Text(), "Fps: 58");
    }
}

TEST_F(AidsTest, TheStandaloneCheatsStepAndWipeTheSavedProgress)
{
    const SceneObject& cheats =
        SpawnOnCanvas("{rect: {}, components: {Label: {}, LevelCheat: {label: .}, PrefsCheat: {}}}");
    const auto& label = cheats.Get<Label>();
    Run(2.9);
    EXPECT_EQ(label.Text(), "");
    Run(0.2);
    EXPECT_EQ(label.Text(), "1");
    cheats.Get<LevelCheat>().Increase();
    EXPECT_EQ(label.Text(), "2");

    cheats.Get<PrefsCheat>().ResetPrefs();
    EXPECT_EQ(State(), UIState::Lose);
    // Reads 0 and not 2 - 1 = 1, so the step starts from the wiped progress and not from the level
    // shown before.
    cheats.Get<LevelCheat>().Decrease();
    EXPECT_EQ(label.Text(), "0");
}

TEST_F(AidsTest, KeysTakeTheCameraRoundItsStations)
{
    Spawn(R"(
components: {CameraSwitcher: {cameraLocations: [A, B, C]}}
children: {A: {position: [0, 0, 1]}, B: {position: [0, 0, 2]}, C: {position: [0, 0, 3]}}
)");
    Play(1);
    // A from the start wraps to the last station and D from there to the first. S goes to the
    // level's own station at z = -9 without losing the place in the round: the next D continues
    // from B to C.
    const std::pair<Key, float> tour[] = {{Key::A, 3}, {Key::D, 1}, {Key::D, 2}, {Key::S, -9},
                                          {Key::D, 3}, {Key::D, 1}, {Key::A, 3}, {Key::A, 2}};
    for (const auto& [key, z] : tour) {
        Type(key);
        EXPECT_TRUE(IsNear(CameraController::Instance->GetTransform().Position(), {0, 0, z}));
    }
}

TEST_F(AidsTest, WithoutALevelTheCameraHasNoDefaultStation)
{
    Spawn("components: {CameraSwitcher: {}}");
    const Vec3 before = CameraController::Instance->GetTransform().Position();
    for (const Key key : {Key::A, Key::S})
        Type(key);
    EXPECT_TRUE(IsNear(CameraController::Instance->GetTransform().Position(), before));
}

TEST_F(AidsTest, WithoutStationsOnlyThePreviousKeyLeadsBackToTheLevel)
{
    Spawn("components: {CameraSwitcher: {}}");
    Play(1);
    const SceneObject& elsewhere = Spawn("position: [0, 0, 7]");
    CameraController::Instance->SetDestination(elsewhere.GetTransform(), 100);
    // With an empty list D leaves the camera at z = 7, while A falls back to the level's station.
    for (const auto& [key, z] : {std::pair{Key::D, 7.0f}, {Key::A, -9.0f}}) {
        Type(key);
        EXPECT_TRUE(IsNear(CameraController::Instance->GetTransform().Position(), {0, 0, z}));
    }
}

TEST_F(AidsTest, AHotkeyRaisesEveryEntryOfItsKey)
{
    AddFile("Test/Sparks", "components: {ParticleSystem: {}}");
    const SceneObject& stage = Spawn(R"(
components:
  VfxSpawner: {location: Spot, vfx: Test/Sparks}
  CustomHotkeys:
    actions:
      - {key: V, action: [".:VfxSpawner.Spawn"]}
      - {key: V}
      - {key: B, action: [".:VfxSpawner.Spawn"]}
      - {key: V, action: [".:VfxSpawner.Spawn"]}
children: {Spot: {position: [1, 2, 3], rotation: [0, 90, 0]}}
)");
    Type(Key::V);
    Step();
    const auto effects = stage.FindChild("Spot")->FindAllInTree<ParticleSystem>();
    // Of the three V entries the one without an action adds nothing, and the B entry stays silent,
    // which leaves two effects. They take the position of Spot but not its turn of 90 degrees.
    ASSERT_EQ(effects.size(), 2U);
    EXPECT_TRUE(IsNear(effects[0]->GetTransform().Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(effects[0]->GetTransform().Forward(), Axis::FORWARD));
}

} // namespace
} // namespace Tests
