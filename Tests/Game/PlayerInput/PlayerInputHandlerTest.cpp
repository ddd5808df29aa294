/*
 * Feeds fingers and mouse input to the input handler and compares the start, drag and end events
 * that come out, frame by frame. The handler follows one input at a time, and the tests show what
 * may begin it, what is ignored meanwhile and where it ends. A second group checks that clicks
 * sent to a button by its index reach that button alone.
 */
#include "Game/Scripts/PlayerInput/PlayerInputHandler.h"

#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Core/ClickDistributor.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Layers.h"
#include "Engine/UI/Button.h"

#include <fmt/core.h>

namespace Tests {
namespace {

using namespace Engine;
using Lines = std::vector<std::string>;

class PlayerInputHandlerTest : public WorldTest {
protected:
    PlayerInputHandlerTest()
    {
        Listen(_handler.InputStarted, "start");
        Listen(_handler.InputDrag, "drag");
        Listen(_handler.InputEnded, "end");
    }

    void Listen(Event<Vec3>& event, std::string name)
    {
        // The name is captured by value because the listener outlives this call. Only the whole
        // part of x is written down, so a start at (10, 5) reads "start 10".
        event.Subscribe(&_handler, [this, name](Vec3 at) { _events.push_back(fmt::format("{} {}", name, int(at.x))); });
    }

    /// The events of the next frame.
    Lines Frame()
    {
        // The step comes first so that Update sees the input fed for this frame.
        Step();
        _handler.Update();
        // Taking the list also empties it, so each call returns the events of its own frame only.
        return std::exchange(_events, {});
    }

    InputFeed& _feed = World::Get<InputFeed>();
    Game::Scripts::PlayerInput::PlayerInputHandler _handler;
    Lines _events;
};

TEST_F(PlayerInputHandlerTest, OnlyTheFirstFingerCounts)
{
    _feed.FingerDown(0, {10, 5});
    EXPECT_EQ(Frame(), Lines{"start 10"});
    _feed.FingerDown(1, {90, 5});
    _feed.MouseDown();
    // While finger 0 is down, neither another finger nor the mouse can start, move or end
    // anything.
    EXPECT_EQ(Frame(), Lines{});
    _feed.FingerMove(0, {20, 5});
    EXPECT_EQ(Frame(), Lines{"drag 20"});
    _feed.FingerUp(0);
    EXPECT_EQ(Frame(), Lines{"end 20"});
}

TEST_F(PlayerInputHandlerTest, AMousePressAlsoDragsAndEndsWhereItWasLastHeld)
{
    _feed.MouseMove({10, 5});
    _feed.MouseDown();
    // Unlike a finger, the mouse reports a drag in the same frame as its start.
    EXPECT_EQ(Frame(), (Lines{"start 10", "drag 10"}));
    _feed.MouseMove({30, 5});
    _feed.MouseUp();
    // The move to 30 and the release fall into one frame, so 30 was never seen as held and the end
    // is reported at 10.
    EXPECT_EQ(Frame(), Lines{"end 10"});
}

TEST_F(PlayerInputHandlerTest, TheSwitchGatesOnlyNewStarts)
{
    for (const bool startsEnabled : {true, false}) {
        _handler.SetInputEnabled(startsEnabled);
        _feed.FingerDown(0, {10, 5});
        // The size is compared with a bool, so it has to be 1 or 0. An input that began stays
        // alive after the switch is turned off, and one that was refused does not begin later when
        // the switch is turned on.
        EXPECT_EQ(Frame().size(), startsEnabled);
        _handler.SetInputEnabled(!startsEnabled);
        _feed.FingerMove(0, {20, 5});
        EXPECT_EQ(Frame().size(), startsEnabled);
        _feed.FingerUp(0);
        EXPECT_EQ(Frame().size(), startsEnabled);
    }
}

TEST_F(PlayerInputHandlerTest, UIBlocksTheFieldUnlessItIsOnThePassThroughLayer)
{
    SceneObject& panel = *Spawn(R"(
rect: fill
components: {Canvas: {}}
children:
  Panel: {rect: fill, components: {Image: {takesPointer: true}}}
)")
                              .FindChild("Panel");

    // The panel covers the whole screen and takes the pointer, yet on layer 11 it lets the press
    // through to the field.
    panel.SetLayer(11);
    _feed.FingerDown(0, {10, 5});
    EXPECT_EQ(Frame(), Lines{"start 10"});

    panel.SetLayer(Layers::DEFAULT);
    // A release over the blocking panel reports no end, so the input from 10 stays open, and the
    // press at 20 does not replace it.
    _feed.FingerUp(0);
    EXPECT_EQ(Frame(), Lines{});
    _feed.FingerDown(0, {20, 5});
    EXPECT_EQ(Frame(), Lines{});

    // The first input never ended, so it goes on.
    panel.SetActive(false);
    _feed.FingerUp(0);
    EXPECT_EQ(Frame(), Lines{"end 10"});
}

using ClickDistributorTest = WorldTest;

TEST_F(ClickDistributorTest, ReachesTheButtonAtAnIndexAndNothingOutsideTheList)
{
    SceneObject& root = Spawn(R"(
components: {ClickDistributor: {distributeForButtons: [First, Second]}}
children:
  First: {rect: {position: [1, 2]}, components: {Button: {}}}
  Second: {rect: {position: [3, 4]}, components: {Button: {}}}
)");
    const auto& distributor = root.Get<Game::Scripts::Core::ClickDistributor>();
    int clicks = 0;
    root.FindChild("Second")->Get<Button>().Clicked.Subscribe(&root, [&] { ++clicks; });

    // Index 0 reaches the first button, which has no listener, and -1 and 2 lie outside the list
    // of two, so only index 1 is counted.
    for (const int index : {-1, 0, 1, 2})
        distributor.PropagateEventTo(index, {}, PointerAction::Click);
    // A press alone is not a click and leaves the count at 1.
    distributor.PropagateEventTo(1, {}, PointerAction::Down);

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(IsNear(distributor.PositionOfTarget(1), {3, 4, 0}));
    // An index outside the list gives the zero vector instead of failing.
    EXPECT_TRUE(IsNear(distributor.PositionOfTarget(-1), Vec3(0)));
    EXPECT_TRUE(IsNear(distributor.PositionOfTarget(2), Vec3(0)));
}

} // namespace
} // namespace Tests
