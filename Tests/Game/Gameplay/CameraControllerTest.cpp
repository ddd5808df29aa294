/*
 * Checks where the camera rig stands and how wide it sees while it follows a level's anchors,
 * zooms over the road or shakes, and how an emoji turns to it. The controller moves a pivot with
 * the camera on a child of it, so travel is read from the pivot and the shake from the camera. A
 * level is handed over with Init before the state that needs its anchors is entered.
 */
#include "Game/Scripts/Gameplay/CameraController.h"

#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Juice/LevelCameraSettings.h"

#include "Engine/Animation/ClipPlayer.h"

namespace Tests {
namespace {

using namespace Engine;
using CameraState = CameraController::CameraState;

class CameraControllerTest : public WorldTest {
protected:
    CameraControllerTest()
    {
        AddFile("Settings/Camera", R"({type: CameraSettings, fromApInitToApSpeed: 6, fromApToEndScreenSpeed: 100,
                                       fromApInitToApFovEase: InQuad, fromApToEndScreenFovEase: OutQuad})");
    }

    void EnterLevel()
    {
        _rig.Init(_level.Get<Game::Scripts::Juice::LevelCameraSettings>());
        _rig.ChangeState(CameraState::MoveToAP);
    }

    CameraController& _rig = Spawn(R"(
components:
  CameraController: {camera: Pivot/Eye, pivot: Pivot, roadPosition: Road, winConfettiBlast: Blast, confettiVfx: Rain,
                     zoomDistance: 2, zoomInTime: 0.2, zoomOutTime: 0.2, roadFOV: 70}
children:
  Pivot: {children: {Eye: {components: {Camera: {}}}}}
  Road: {position: [0, 9, 0], rotation: [0, 90, 0]}
  Blast: {}
  Rain: {}
)")
                                 .Get<CameraController>();

    SceneObject& _level = Spawn(R"(
components:
  LevelCameraSettings:
    initApCameraConfig: {location: Start, fov: 50}
    apCameraConfig: {location: Play, fov: 40}
    winCameraConfig: {location: End, fov: 30}
children:
  Start: {position: [10, 0, 0]}
  Play: {position: [20, 0, 0]}
  End: {position: [0, 0, 5], rotation: [90, 0, 0]}
)");

    // Looked up in the spawned rig, so it has to be declared after _rig.
    Transform& _pivot = _rig.Owner().FindChild("Pivot")->GetTransform();
};

TEST_F(CameraControllerTest, FollowsEachStatesAnchorAtItsRateWithoutOvershooting)
{
    EnterLevel();
    EXPECT_EQ(_rig.GetCamera().FieldOfView(), 50);
    Step();
    // One step covers a tenth of the 10 units from Start to Play.
    EXPECT_TRUE(IsNear(_pivot.Position(), {11, 0, 0}));
    Run(0.3);
    EXPECT_EQ(_rig.GetCamera().FieldOfView(), 40);

    _rig.ChangeState(CameraState::MoveToEndScreen);
    Step();
    // At a rate of 100 the pivot reaches the anchor in a single step and stops exactly on it.
    EXPECT_TRUE(IsNear(_pivot.Position(), {0, 0, 5}));
    EXPECT_TRUE(IsNear(_pivot.Forward(), Axis::DOWN));
    Run(0.3);
    EXPECT_EQ(_rig.GetCamera().FieldOfView(), 30);
}

// Half way, an ease in has made a quarter of the change and an ease out three quarters.
TEST_F(CameraControllerTest, EachZoomTakesTheEaseOfItsOwnState)
{
    EnterLevel();
    Run(0.1);
    // A quarter of the way from 50 to 40 is 2.5, which gives 47.5; an even change would stand at
    // 45.
    EXPECT_NEAR(_rig.GetCamera().FieldOfView(), 47.5, 0.5);
    Run(0.2);

    _rig.ChangeState(CameraState::MoveToEndScreen);
    Run(0.1);
    // Three quarters of the way from 40 to 30 leaves 32.5.
    EXPECT_NEAR(_rig.GetCamera().FieldOfView(), 32.5, 0.5);
}

TEST_F(CameraControllerTest, StaysWhereItIsWhenItsAnchorIsDestroyed)
{
    EnterLevel();
    // The anchors are children of the level and go with it, while the rig is still following one
    // and is then sent to another.
    _level.Destroy();
    Step();
    const Vec3 position = _pivot.Position();
    _rig.ChangeState(CameraState::MoveToEndScreen);
    Step(5);
    EXPECT_EQ(_pivot.Position(), position);
}

TEST_F(CameraControllerTest, ZoomsAlongItsViewOverTheRoadAndNoLongerFollows)
{
    EnterLevel();
    Run(0.3);
    _rig.Reset();
    _rig.ZoomOutRoad();
    // The road looks along x, so the zoomed-in place lies 2 ahead of it. Zooming out begins there
    // and ends at the road's own position.
    EXPECT_TRUE(IsNear(_pivot.Position(), {2, 9, 0}));
    Run(0.3);
    EXPECT_TRUE(IsNear(_pivot.Position(), {0, 9, 0}));
    EXPECT_EQ(_rig.GetCamera().FieldOfView(), 70);

    _rig.ZoomInRoad();
    Run(0.3);
    EXPECT_TRUE(IsNear(_pivot.Position(), {2, 9, 0}));
}

TEST_F(CameraControllerTest, ALevelThatStartsDuringTheZoomIsApproachedFromItsOwnAnchor)
{
    _rig.ZoomInRoad();
    Step(3);
    EnterLevel();
    Step();
    // The same 11 as without a zoom: the way starts at the level's anchor at 10, and the running
    // zoom no longer moves the pivot.
    EXPECT_TRUE(IsNear(_pivot.Position(), {11, 0, 0}));
}

TEST_F(CameraControllerTest, TheShakeMovesTheCameraAndLeavesThePivot)
{
    const Transform& eye = _rig.GetCamera().GetTransform();
    _rig.DoLoseShake();
    Step(3);
    EXPECT_FALSE(IsNear(eye.LocalPosition(), Vec3(0)));
    EXPECT_EQ(_pivot.Position(), Vec3(0));
    Run(2);
    EXPECT_EQ(eye.LocalPosition(), Vec3(0));
}

TEST_F(CameraControllerTest, AnEmojiAppearsAtItsTargetAfterItsDelayFacingTheCamera)
{
    AddFile("Emoji", R"(
components:
  Emoji: {target: ../Target, sprite: Face, animation: .}
  ClipPlayer: {clip: {length: 5}}
children: {Face: {}}
)");
    const SceneObject& root = Spawn(R"(
children:
  Target: {position: [1, 2, 3]}
  Timed: {extends: Emoji, components: {Emoji: {timeToEnableAfterStart: 1}}}
  Never: {extends: Emoji, components: {Emoji: {timeToEnableAfterStart: 0}}}
)");
    const SceneObject& timed = *root.FindChild("Timed");
    _rig.Reset();

    Run(0.9);
    EXPECT_FALSE(timed.FindChild("Face")->IsActive());
    Run(0.2);
    // The target moves only after the emoji has appeared, and the emoji stays behind: it takes its
    // place once.
    root.FindChild("Target")->GetTransform().SetPosition(Vec3(0));
    Step();
    EXPECT_TRUE(timed.FindChild("Face")->IsActive());
    EXPECT_TRUE(timed.Get<ClipPlayer>().IsPlaying());
    EXPECT_TRUE(IsNear(timed.GetTransform().Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(timed.GetTransform().Forward(), Axis::RIGHT));
    // With a time of 0 the emoji is not shown at once but stays hidden.
    EXPECT_FALSE(root.FindChild("Never/Face")->IsActive());
}

} // namespace
} // namespace Tests
