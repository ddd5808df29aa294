/*
 * Checks the animator and the clip player by stepping a spawned object and reading back its pose,
 * its events and the logged errors. The AnimatorTest cases share PUPPET, whose clips hold
 * positions chosen so that x tells which state, blend or layer is at work. A plain Step is a
 * sixtieth of a second; World::Current().Step takes a longer frame where several events must fall
 * into one.
 */
#include "Engine/Animation/Animator.h"

#include "Tests/Support/WorldTest.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Data/Type.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Counts the animation events that reach it.
class CueCounter final : public Component {
public:
    static void Describe(Type<CueCounter>& type) { type.Method("Cue", &CueCounter::Cue); }

    int Cues = 0;
    std::function<void()> OnCue = [] {};

private:
    void Cue()
    {
        ++Cues;
        OnCue();
    }
};

const Registration<CueCounter> REGISTRATION;

// Slide runs x from 1 to 2 in half a second and goes on to Idle, which has no clip. Far holds 10;
// Move and Ease share paces that mix 0 at Speed 0 with 4 at Speed 2. The second layer would pull x
// to -3 but starts with weight 0.
constexpr const char* PUPPET = R"(
components:
  CueCounter: {}
  Animator:
    controller:
      triggers: [Go]
      bools: [Near]
      floats: [Speed]
      layers:
        - states:
            - {name: Idle}
            - name: Slide
              next: Idle
              clip:
                tracks: [{field: position, keys: [[0, [1, 0, 0]], [0.5, [2, 0, 0]]]}]
                events: [{time: 0.25, call: Cue}, {time: 0.26, call: Cue}, {time: 0.5, call: Cue}]
            - {name: Far, clip: {tracks: [{field: position, keys: [[0, [10, 0, 0]]]}]}}
            - name: Move
              blendBy: Speed
              blend: &paces
                - {at: 0, clip: {tracks: [{field: position, keys: [[0, 0], [1, 0]]}]}}
                - {at: 2, clip: {tracks: [{field: position, keys: [[0, [4, 0, 0]], [1, [4, 0, 0]]]}]}}
            - {name: Ease, blendBy: Speed, blendSeconds: 0.5, blend: *paces}
          transitions:
            - {to: Slide, trigger: Go, when: {Near: false}}
            - {from: Move, to: Far, when: {Near: true}, fade: 0.5}
        - weight: 0
          states: [{name: Over, clip: {tracks: [{target: ".:Transform", field: position, keys: [[0, [-3, 0, 0]]]}]}}]
)";

class AnimatorTest : public WorldTest {
protected:
    float X() const { return Puppet.GetTransform().LocalPosition().x; }

    SceneObject& Puppet = Spawn(PUPPET);
    Animator& Player = Puppet.Get<Animator>();
    CueCounter& Counter = Puppet.Get<CueCounter>();
};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndTheLastPoseStays)
{
    // Near blocks the transition, so the trigger stays set through three frames and fires once
    // Near is false.
    Player.SetBool("Near", true);
    Player.SetTrigger("Go");
    Step(3);
    EXPECT_TRUE(Player.IsIn("Idle"));

    Player.SetBool("Near", false);
    // 15 frames are 0.25 seconds, half of Slide: x is 1.5, and the event at 0.25 has come but not
    // the one at 0.26.
    Step(15);
    EXPECT_NEAR(X(), 1.5f, 1e-4f);
    EXPECT_EQ(Counter.Cues, 1);
    Run(1);
    EXPECT_TRUE(Player.IsIn("Idle"));
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Counter.Cues, 3);
}

TEST_F(AnimatorTest, DeactivationForgetsStateAndTriggersButOrdersAfterActivationHold)
{
    Player.Play("Far");
    Player.SetTrigger("Go");
    Puppet.SetActive(false);
    // Given while inactive, this trigger is dropped like the one before; had either lasted, the
    // puppet would be in Slide.
    Player.SetTrigger("Go");
    Puppet.SetActive(true);
    Step();
    EXPECT_TRUE(Player.IsIn("Idle"));

    Puppet.SetActive(false);
    Puppet.SetActive(true);
    Player.Play("Far");
    Step();
    EXPECT_EQ(X(), 10);
}

TEST_F(AnimatorTest, BlendsLayersAndFadesMixValues)
{
    Player.Play("Move");
    // 0.5 is a quarter of the way from 0 to 2, which gives x 1. Half the weight of the second
    // layer then leads halfway from 1 to -3, to -1.
    Player.SetFloat("Speed", 0.5f);
    Step();
    EXPECT_FLOAT_EQ(X(), 1);
    Player.SetLayerWeight(1, 0.5f);
    Step();
    EXPECT_FLOAT_EQ(X(), -1);

    Player.SetLayerWeight(1, 0);
    // Beyond the last pace the blend stays at 4. After half of the 0.5 second fade to Far, x is
    // midway between 4 and 10.
    Player.SetFloat("Speed", 9);
    Step();
    Player.SetBool("Near", true);
    Step(15);
    EXPECT_NEAR(X(), 7, 1e-3f);
}

TEST_F(AnimatorTest, ASlowBlendTakesItsTimeEachWayHoweverFarTheParameterJumps)
{
    Player.Play("Ease");
    // The target is the pace at 2, but the blend needs 0.5 seconds to get there, so 15 frames
    // reach x 2; the way back takes as long.
    Player.SetFloat("Speed", 9);
    Step(15);
    EXPECT_NEAR(X(), 2, 1e-3f);
    Step(60);
    EXPECT_FLOAT_EQ(X(), 4);
    Player.SetFloat("Speed", 0);
    Step(15);
    EXPECT_NEAR(X(), 2, 1e-3f);
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateHasItPosedInTheSameFrame)
{
    // The third frame covers 0.2 to 0.3 and so both early events. The first starts Far, after
    // which the second is no longer raised, and x is 10 without a further frame.
    Counter.OnCue = [this] { Player.Play("Far"); };
    Player.Play("Slide");
    for (int frame = 0; frame < 3; ++frame)
        World::Current().Step(0.1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(Counter.Cues, 1);
}

TEST_F(AnimatorTest, AHandlerMayDeactivateAndDestroyItsObject)
{
    int cues = 0;
    // A Ref turns false when its object is destroyed, and cues is a local because Counter goes
    // with the puppet.
    const Ref<SceneObject> puppet = Puppet;
    Counter.OnCue = [&] {
        ++cues;
        puppet->SetActive(false);
        puppet->Destroy();
    };
    Player.Play("Slide");
    for (int frame = 0; frame < 6; ++frame)
        World::Current().Step(0.1);
    EXPECT_FALSE(puppet);
    EXPECT_EQ(cues, 1);
}

TEST_F(AnimatorTest, UnknownNamesAreLogged)
{
    Player.Play("Dance");
    Player.Play("Idle", 2);
    Player.SetTrigger("Near");
    Player.SetLayerWeight(-1, 1);
    EXPECT_EQ(TakeErrors().size(), 4U);
}

using ClipTest = WorldTest;

TEST_F(ClipTest, ALoopRaisesEveryEventOfALongFrame)
{
    SceneObject& object = Spawn(R"(
components:
  CueCounter: {}
  ClipPlayer: {playOnEnable: true, clip: {loop: true, length: 0.03, events: [{time: 0, call: Cue}]}})");
    // Events fall at 0, 0.03, 0.06 and 0.09, four in the first frame, then at 0.12, 0.15 and 0.18,
    // three more.
    World::Current().Step(0.1);
    EXPECT_EQ(object.Get<CueCounter>().Cues, 4);
    World::Current().Step(0.1);
    EXPECT_EQ(object.Get<CueCounter>().Cues, 7);
}

TEST_F(ClipTest, KeysAreEasedBoolsJumpAndRotationsGoTheWholeWay)
{
    SceneObject& object = Spawn(R"(
components:
  ClipPlayer:
    playOnEnable: true
    clip:
      tracks:
        - {target: "Arm:Transform", field: scale, ease: OutQuad, keys: [[0, 0], [1, 4, InQuad]]}
        - {target: "Arm:Transform", field: rotation, keys: [[0, 0], [1, [0, 360, 0]]]}
        - {target: "Arm:SceneObject", field: active, keys: [[0, true], [0.6, false]]}
children: {Arm: {}})");
    const SceneObject& arm = *object.FindChild("Arm");
    // At 0.5 seconds the key's InQuad gives 4 * 0.25 = 1, where the track's OutQuad would give 3.
    // The turn is at 180 degrees; a shortest path from 0 to 360 would not move.
    Step(30);
    EXPECT_TRUE(IsNear(arm.GetTransform().LocalScale(), Vec3(1)));
    EXPECT_TRUE(IsNear(arm.GetTransform().Forward(), -Axis::FORWARD));
    EXPECT_TRUE(arm.IsActive());
    Step(30);
    EXPECT_FALSE(arm.IsActive());
    EXPECT_FALSE(object.Get<ClipPlayer>().IsPlaying());
}

TEST_F(ClipTest, EachMissingTargetIsOneError)
{
    Spawn(R"(
components:
  ClipPlayer:
    playOnEnable: true
    clip:
      loop: true
      tracks: [{target: "Leg:Transform", field: scale, keys: [[0, 1]]}, {field: flavour, keys: [[0, 1]]}]
      events: [{time: 0.1, call: Missing}])");
    // The clip loops about ten times in this second, yet a missing name is logged once.
    Run(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(".yaml:7: expected a property 'scale' of 'Leg:Transform'"),
                                          HasSubstr(".yaml:7: expected a property 'flavour'"),
                                          HasSubstr(".yaml:8: expected a method 'Missing'")));
}

TEST_F(ClipTest, AMistakeInAClipOrControllerIsRefusedAtItsOwnLine)
{
    for (const std::string fields : {
             "ClipPlayer: {clip: {tracks: [\n {field: scale, keys: []}]}}",
             "ClipPlayer: {clip: {tracks: [\n {field: scale, keys: [[1, 0], [0, 1]]}]}}",
             "ClipPlayer: {clip: {tracks: [{field: scale, keys: [\n [0, [1, 2, 3, 4, 5]]]}]}}",
             "ClipPlayer: {clip: {length: 1, events: [\n {time: 2, call: Cue}]}}",
             "ClipPlayer: {clip: {events: [{time: 2, call: Cue},\n {time: 1, call: Cue}]}}",
             "Animator: {controller: {layers: [\n {states: []}]}}",
             "Animator: {controller: {layers: [{states: [{name: A},\n {name: A}]}]}}",
             "Animator: {controller: {layers: [{states: [\n {name: A, next: B}]}]}}",
             "Animator: {controller: {layers: [{states: [{name: A}], transitions: [\n {to: A, trigger: Go}]}]}}",
         }) {
        EXPECT_THAT([&] { Spawn("components: {" + fields + "}"); },
                    testing::ThrowsMessage<DataError>(HasSubstr(".yaml:2: expected ")))
            << fields;
    }
}

} // namespace
} // namespace Tests
