/*
 * Queues finger, mouse, key and text events on the input feed, steps the world and checks what the
 * game reads frame by frame. Events wait until a step takes them, and a step holds back those that
 * would hide an earlier press or release. Later steps deliver the rest in order.
 */
#include "Engine/Input/Input.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace Engine;

class InputTest : public WorldTest {
protected:
    /// One letter a frame for the primary pointer: down, held, up or nothing.
    std::string Record(int frames)
    {
        std::string letters;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            const ButtonState pointer = Input::Pointer();
            // A press comes first, so the frame in which it begins gives D even while the pointer
            // also counts as held.
            letters += pointer.WentDown ? 'D' : pointer.WentUp ? 'U' : pointer.IsHeld ? 'h' : '.';
        }
        return letters;
    }

    InputFeed& Feed = World::Get<InputFeed>();
};

TEST_F(InputTest, NoTapOrClickBetweenTwoFramesIsLost)
{
    for (const float x : {10.0f, 20.0f}) {
        Feed.FingerDown(0, {x, 5});
        Feed.FingerMove(0, {x + 1, 5});
        Feed.FingerUp(0);
    }
    EXPECT_EQ(Record(1), "D");
    // The move to 11 waits with the release, or the tap would seem to begin where it ended.
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 5));
    EXPECT_FALSE(Input::Mouse().WentDown);
    EXPECT_EQ(Record(4), "UDU.");
    EXPECT_EQ(Input::PointerPosition(), Vec2(21, 5));

    Feed.MouseMove({7, 8});
    Feed.MouseDown();
    Feed.MouseUp();
    Feed.MouseMove({9, 9});
    Feed.MouseDown();
    EXPECT_EQ(Record(2), "DU");
    // The move to (9, 9) follows the release, so it waits for the second press.
    EXPECT_EQ(Input::PointerPosition(), Vec2(7, 8));
    EXPECT_EQ(Record(2), "Dh");
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesOldestFirst)
{
    Feed.FingerDown(7, {1, 1});
    Feed.FingerDown(3, {2, 2});
    Step();
    Feed.FingerMove(3, {4, 4});
    Feed.FingerUp(99);
    Step();
    ASSERT_EQ(Input::Touches().size(), 2U);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].Phase, TouchPhase::Moved);

    Feed.FingerCancel(7);
    // Finger 7 came first and led the pointer. Its cancel reads as a release, then finger 3 takes
    // over as held, without a press.
    EXPECT_EQ(Record(2), "Uh");
    EXPECT_EQ(Input::PointerPosition(), Vec2(4, 4));
}

TEST_F(InputTest, KeysAndTextLastOneFrame)
{
    Feed.KeyDown(Key::R);
    Feed.TypeText("1");
    Feed.TypeText("2");
    EXPECT_FALSE(Input::KeyWentDown(Key::R));
    Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::R));
    EXPECT_EQ(Input::TypedText(), "12");
    Step();
    EXPECT_FALSE(Input::KeyWentDown(Key::R));
    EXPECT_EQ(Input::TypedText(), "");
}

} // namespace
} // namespace Tests
