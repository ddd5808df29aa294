/*
 * Spawns small worlds from YAML-like text, lets frames pass, and compares what the scene shows
 * with the saved level index. RoadTest puts a spline road, its followers and its controllers into
 * one tree, so the level index set after spawning decides both the numbers on the nodes and where
 * an advance ends. TrophyRoadTest does the same for a UI road whose points swap between three
 * looks by fading. The bending test needs no road: it reads back the shader globals that the bend
 * controller publishes. Objects are found by their paths in the text, so renaming one there breaks
 * the lookups as well.
 */
#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Juice/Bending/BendControllerRadial.h"
#include "Game/Scripts/Juice/Splines/RoadController.h"
#include "Game/Scripts/Juice/Splines/SplineFollowerController.h"
#include "Game/Scripts/UI/UITrophyRoad.h"

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Splines/SplineDrawer.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/UIGroup.h"

#include <fmt/core.h>

#include <climits>

namespace Tests {
namespace {

using namespace Engine;
using namespace Game::Scripts::Juice::Splines;
using Game::Scripts::Core::SavedStateManager;

/// Two tutorial levels, and a straight road with ten units between its points: a lead-in and eleven numbered nodes.
class RoadTest : public WorldTest {
protected:
    // The lead-in is not counted, so the spline has twelve points and eleven equal segments. Node
    // i stands at z = 10 * (i + 1), which is (i + 1) / 11 of the way along.
    static constexpr int NODES = 11;

    void SpawnRoad(int levelIndex, const std::string& followerType = "Path")
    {
        AddFile("Lesson", "components: {Level: {}}");
        AddFile("Burst", "components: {ParticleSystem: {}}");
        // Renderer and label start white and both turn black when reached, so one colour
        // comparison is enough to tell a reached node. The change takes 0.2 seconds, and a test
        // that counts a node it has just advanced to has to run past that.
        AddFile("Node", R"(
components:
  MeshRenderer: {material: {color: "#ffffff"}}
  WorldLabel: {color: "#ffffff"}
  SplineNodeRenderer: {text: ., recolorRenderer: ., vfx: Burst, transitionSmoothing: {duration: 0.2},
                       reachedRendererColor: "#000000", reachedTextColor: "#000000"}
)");
        // The children are listed in travel order, the lead-in first at the origin, followed by N0
        // at z = 10 up to N10 at z = 110. The renderers list ends in a comma, which a YAML flow
        // list accepts.
        std::string points = "LeadIn: {}";
        std::string renderers;
        for (int node = 0; node < NODES; ++node) {
            points += fmt::format(", N{}: {{extends: Node, position: [0, 0, {}]}}", node, 10 * (node + 1));
            renderers += fmt::format("Points/N{}, ", node);
        }
        AddFile("Points", "{components: {Spline: {}}, children: {" + points + "}}");
        _road = Spawn(R"(
children:
  Points: {extends: Points}
  Camera: {position: [0, 5, 0]}
  Marker: {components: {SplineFollower: {spline: /Points}}}
  Ribbon: {components: {SplineDrawer: {spline: /Points}}}
  Trail: {components: {SplineFollower: {spline: /Points}, ParticleSystem: {}}}
components:
  SavedStateManager: {}
  LevelsContainer: {listTutors: [Lesson, Lesson]}
  SplineFollowerController: {roadController: ., spline: Points, levelsContainer: ., camera: Camera, movementEase: Linear,
    splineFollower: Marker, pathGenerator: Ribbon, vfxFollower: Trail, followerType: )" +
                      followerType + R"(}
  RoadController: {levelsContainer: ., verticalDistance: 10, nodesStartOffset: 1, renderers: [)" +
                      renderers + "]}");
        // The level can only be set once the spawn has created the manager, and it has to be set
        // before the first frame, in which the road numbers its nodes.
        SavedStateManager::Instance->SetLevelIndex(levelIndex);
    }

    SceneObject& Node(int index) const { return *_road->FindChild("Points/N" + std::to_string(index)); }
    const std::string& Number(int index) const { return Node(index).Get<WorldLabel>().Text(); }
    float ZOf(std::string_view path) const { return _road->FindChild(path)->GetTransform().Position().z; }

    // Counts the nodes that are fully black. A node still in transition has some colour in between
    // and is not counted, but its label must match its renderer even then.
    int ReachedNodes() const
    {
        int reached = 0;
        for (int index = 0; index < NODES; ++index) {
            const Color color = Node(index).Get<MeshRenderer>().OwnMaterial().GetColor();
            EXPECT_EQ(Node(index).Get<WorldLabel>().GetColor(), color);
            reached += color == BLACK;
        }
        return reached;
    }

    Ref<SceneObject> _road;
};

TEST_F(RoadTest, NumbersItsNodesAroundTheSavedLevel)
{
    struct Case {
        int LevelIndex;
        int RoadIndex;
    };
    // The expected indices first climb with the level, then repeat: from level 15 they run 1 to 6
    // and level 21 is back at 1. INT_MAX fits the same cycle, as INT_MAX - 15 leaves 4 when
    // divided by 6, giving 1 + 4 = 5.
    for (const auto [levelIndex, roadIndex] :
         {Case{4, 2}, {10, 8}, {11, 3}, {14, 6}, {15, 1}, {20, 6}, {21, 1}, {INT_MAX, 5}}) {
        SCOPED_TRACE(levelIndex);
        // Each case needs a fresh world, because the road and its singletons from the case before
        // would still be there.
        NewWorld();
        SpawnRoad(levelIndex);
        Step();
        EXPECT_EQ(RoadController::Instance->EndPointIndex(), roadIndex);
        EXPECT_EQ(ReachedNodes(), roadIndex);
        // The node at roadIndex carries the level's one-based number and the others count away
        // from it: level 4 at index 2 gives node 0 the number 3 and node 2 the number 5. The sum
        // is done in long long because INT_MAX + 1 overflows an int.
        for (int node = 0; node < NODES; ++node)
            EXPECT_EQ(Number(node), std::to_string(levelIndex + 1LL - roadIndex + node));
    }
}

TEST_F(RoadTest, ARoadThatStartsAfterItsFirstAdvanceKeepsTheRenumbering)
{
    SpawnRoad(15);
    _road->SetActive(false);
    Step();
    _road->SetActive(true);
    // Move is called after the road is switched on again but before its first active frame, so the
    // advance comes ahead of the road's own start. That start must not undo the numbers: level 15
    // at index 1 still gives node 0 the number 15.
    SplineFollowerController::Instance->Move();
    Step();
    EXPECT_EQ(Number(0), "15");
    EXPECT_EQ(ReachedNodes(), 1);
}

TEST_F(RoadTest, ThePathGrowsToTheNextNodeAndCelebratesThere)
{
    SpawnRoad(4);
    const auto& trail = _road->FindChild("Trail")->Get<ParticleSystem>();
    // Level 4 advances from N1 at z = 20 to N2 at z = 30 in about a second. The ease is linear, so
    // after half of it the trail is near 25, and the camera keeps verticalDistance, 10, behind it.
    Run(0.5);
    EXPECT_FALSE(_road->FindChild("Marker")->IsActive());
    EXPECT_NEAR(ZOf("Camera"), 15, 0.3);
    EXPECT_NEAR(ZOf("Trail"), 25, 0.3);
    EXPECT_TRUE(trail.IsEmitting());

    SplineFollowerController::Instance->Move(); // Ignored: it would start the advance over.
    // This makes 1.3 seconds in total, enough for the advance and the 0.2 second recolouring. An
    // advance started over by Move would have had only 0.8 seconds and would still be short of N2.
    Run(0.8);
    EXPECT_FLOAT_EQ(ZOf("Camera"), 20);
    // N2 is the fourth point, three of the eleven segments along.
    EXPECT_FLOAT_EQ(_road->FindChild("Ribbon")->Get<SplineDrawer>().End(), 3.0f / NODES);
    EXPECT_FALSE(trail.IsEmitting());
    EXPECT_EQ(ReachedNodes(), 3);
    EXPECT_EQ(Node(2).FindAllInTree<ParticleSystem>().size(), 1U);
}

TEST_F(RoadTest, ARoadThatIsSwitchedOffLetsGoOfTheCameraAndKeepsItsNodeReached)
{
    SpawnRoad(4);
    Run(0.5);
    const float camera = ZOf("Camera");
    // Switched off halfway, the camera has to stay exactly where it was, while N2 still counts as
    // reached. Only the burst is left out.
    _road->SetActive(false);
    Run(1);
    EXPECT_EQ(ZOf("Camera"), camera);
    EXPECT_EQ(ReachedNodes(), 3);
    EXPECT_TRUE(Node(2).FindAllInTree<ParticleSystem>().empty());
}

TEST_F(RoadTest, AMarkerAdvancesWithoutCelebrating)
{
    SpawnRoad(4, "Object");
    // Half a second more than the advance needs, so the unchanged count of 2 shows that arriving
    // as a marker does not recolour N2.
    Run(1.5);
    EXPECT_NEAR(ZOf("Marker"), 30, 1e-3);
    EXPECT_FALSE(_road->FindChild("Ribbon")->IsActive());
    EXPECT_EQ(ReachedNodes(), 2);
}

// Levels 0 and 1 are the tutorials, so index 2 is the first to have a place on the road. There is
// no earlier node to come from: the trail already stands on N0 at z = 10, and the camera is
// halfway from -10 to its place at 0.
TEST_F(RoadTest, AtTheFirstLevelOnlyTheCameraMovesIn)
{
    SpawnRoad(2);
    Run(0.5);
    EXPECT_NEAR(ZOf("Camera"), -5, 0.3);
    EXPECT_NEAR(ZOf("Trail"), 10, 1e-3);
    EXPECT_EQ(ReachedNodes(), 1);
}

TEST_F(RoadTest, TheDevelopmentKeysCountUpAdvanceAndResetOntoTheRoadsStart)
{
    SpawnRoad(20, "Object");
    const auto press = [this](Key key) {
        World::Get<InputFeed>().KeyDown(key);
        Run(1.2);
    };
    // Level 20 has road index 6, so the marker comes to rest on N6 at z = 70. Each wait of 1.2
    // seconds outlasts one advance.
    Run(1.2);
    // U raises the saved level but leaves the marker where it is. M then makes the move for level
    // 21, whose index 1 is N1 at z = 20, and R goes back to level 0 and the lead-in at z = 0.
    press(Key::U);
    EXPECT_EQ(SavedStateManager::Instance->LevelIndex(), 21);
    EXPECT_NEAR(ZOf("Marker"), 70, 1e-3);
    press(Key::M);
    EXPECT_NEAR(ZOf("Marker"), 20, 1e-3);
    press(Key::R);
    EXPECT_EQ(SavedStateManager::Instance->LevelIndex(), 0);
    EXPECT_NEAR(ZOf("Marker"), 0, 1e-3);
}

class TrophyRoadTest : public WorldTest {
protected:
    TrophyRoadTest()
    {
        AddFile("Look", "components: {UIGroup: {}}");
        AddFile("Point", "children: {Done: {extends: Look}, Here: {extends: Look}, Ahead: {extends: Look}}");
        // Both fades of the previous point start after 0.1 seconds and those of the current one
        // after 0.2, so the first frame still shows the old state and everything has settled after
        // 0.4.
        _road = Spawn(R"(
children: {A: {extends: Point}, B: {extends: Point}, Trophy: {extends: Point}}
components:
  SavedStateManager: {}
  UITrophyRoad:
    roadPoints: [{complete: A/Done, current: A/Here, next: A/Ahead}, {complete: B/Done, current: B/Here, next: B/Ahead}]
    uniqueRoadPoint: {complete: Trophy/Done, current: Trophy/Here, next: Trophy/Ahead}
    previousPointCurrentFadeOut: {delay: 0.1, duration: 0.2, fromAlpha: 1, toAlpha: 0}
    previousPointCompleteFadeIn: {delay: 0.1, duration: 0.2, fromAlpha: 0, toAlpha: 1}
    currentPointNextFadeOut: {delay: 0.2, duration: 0.2, fromAlpha: 1, toAlpha: 0}
    currentPointCurrentFadeIn: {delay: 0.2, duration: 0.2, fromAlpha: 0, toAlpha: 1, toScale: 1.5}
)")
                    .Get<UITrophyRoad>();
    }

    /// The names of the looks that can be seen, in road order.
    std::string Looks() const
    {
        // Points come in tree order and each lists Done, Here, Ahead. A look in mid-fade has some
        // alpha left and is listed too.
        std::string looks;
        for (const UIGroup* look : _road->Owner().FindAllInTree<UIGroup>())
            looks += look->Alpha() > 0 ? look->Owner().Name() + " " : "";
        return looks;
    }

    Ref<UITrophyRoad> _road;
};

TEST_F(TrophyRoadTest, EachShowingPlaysTheStepOntoTheSavedLevelOnce)
{
    struct Case {
        int LevelIndex;
        const char* Before;
        const char* After;
    };
    // The road repeats every three levels. At level 3 the trophy is the point just left and also
    // lies ahead in the new round, so it shows two looks at once.
    for (const auto [levelIndex, before, after] : {Case{0, "Ahead Ahead Ahead ", "Here Ahead Ahead "},
                                                   {3, "Ahead Ahead Here Ahead ", "Here Ahead Done Ahead "},
                                                   {5, "Done Here Ahead ", "Done Done Here "}}) {
        SCOPED_TRACE(levelIndex);
        SavedStateManager::Instance->SetLevelIndex(levelIndex);
        // Hiding first makes the next Show count as a new showing. The second Show, with no Hide
        // before it, must not play the step again, or the looks would be back at Before.
        _road->Hide();
        _road->Show();
        Step();
        EXPECT_EQ(Looks(), before);
        Run(0.5);
        _road->Show();
        Step();
        EXPECT_EQ(Looks(), after);
    }
    // The last case, level 5, ends on the trophy, so its Here look has grown to toScale.
    EXPECT_TRUE(IsNear(_road->Owner().FindChild("Trophy/Here")->GetTransform().LocalScale(), Vec3(1.5f)));
}

using BendingTest = WorldTest;

TEST_F(BendingTest, PublishesTheBendAroundTheCameraAndFlattensTheWorldWhenDisabled)
{
    const auto value = [](const char* name) { return ShaderGlobals::Value(ShaderGlobals::Property(name)); };
    Spawn("{position: [1, 2, 3], components: {Camera: {}}}");
    auto& bend = Spawn("components: {BendControllerRadial: {referenceDirection: ., curvature: 250, xScale: 2}}")
                     .Get<BendControllerRadial>();
    // Bending is turned off before the first frame, so the keyword must not be set by merely
    // starting up.
    bend.EnableBending(false);
    Step();
    EXPECT_FALSE(ShaderGlobals::HasKeyword("BEND_ON"));

    bend.EnableBending(true);
    Step();
    // The curvature is published scaled down by 100000: 250 becomes 0.0025. The origin is the
    // camera's position, and the direction is the forward axis of the unrotated controller.
    EXPECT_FLOAT_EQ(value("_Curvature").x, 0.0025f);
    EXPECT_EQ(value("_CurveOrigin"), Vec4(1, 2, 3, 0));
    EXPECT_EQ(value("_ReferenceDirection"), Vec4(0, 0, 1, 0));
    EXPECT_EQ(value("_Scale"), Vec4(2, 0, 1, 0));

    // No frame runs in between, so disabling has to reset the globals at once. The keyword stays
    // on, and it is the zero curvature that makes the world flat.
    bend.SetEnabled(false);
    EXPECT_EQ(value("_Curvature").x, 0);
    EXPECT_EQ(value("_CurveOrigin"), Vec4(0));
    EXPECT_TRUE(ShaderGlobals::HasKeyword("BEND_ON"));
}

} // namespace
} // namespace Tests
