/*
 * Checks coroutine tasks that wait on frames, delays, cancellation and completions. The helpers
 * wrap a wait in a task, which runs at once up to its first suspension; stepping the world then
 * resumes those whose wait is over. A task's outcome goes to whoever awaits it or asks for its
 * result, while a forgotten task's failure goes to the log.
 */
#include "Tests/Support/WorldTest.h"

#include "Engine/Tasks/Waits.h"

#include <stdexcept>

namespace Tests {
namespace {

using namespace Engine;
using TaskTest = WorldTest;

Task<bool> Await(TaskWait wait)
{
    // True when the wait ran its course, false when it was cancelled.
    co_return co_await wait;
}

Task<> NoteAfter(TaskWait wait, std::string* notes, char note)
{
    co_await wait;
    *notes += note;
}

Task<int> FailNextFrame()
{
    // Waits first, so that the exception is thrown from a resumed coroutine and not within the
    // call that made the task.
    co_await NextFrame();
    throw std::runtime_error("rotten");
}

Task<std::string> CatchFailure()
{
    try {
        co_await FailNextFrame();
    } catch (const std::runtime_error& error) {
        co_return error.what();
    }
    co_return "";
}

class Sleeper final : public Component {
public:
    Task<> Sleep(std::string* notes)
    {
        // The strings read after this wait are members, so a cancelled sleeper still reads its own
        // memory after its owner was destroyed.
        const bool ranItsCourse = co_await Delay(100, CancellationToken::OnDestructionOf(Owner()));
        *notes += ranItsCourse ? _rested : _woken;
    }

    Task<> SleepTwice(std::string* notes)
    {
        co_await Sleep(notes);
        *notes += "again";
    }

    Task<> DestroyOwner()
    {
        co_await NextFrame();
        Owner().Destroy();
        // Stays suspended for one more frame after the destruction, so the component's memory is
        // still needed then.
        co_await NextFrame();
    }

private:
    std::string _rested = "rested";
    std::string _woken = "woken";
};

TEST_F(TaskTest, DelaysEndInTheirFrameAndWaitersGoOnInOrder)
{
    std::string notes;
    // The longest wait is asked for first, so the order of the notes shows the order of ending,
    // not of asking. Even a delay of 0 does not go on within the call.
    NoteAfter(Delay(0.1f), &notes, 'c').Forget();
    NoteAfter(NextFrame(), &notes, 'a').Forget();
    NoteAfter(Delay(0), &notes, 'b').Forget();
    EXPECT_EQ(notes, "");
    Step(5);
    EXPECT_EQ(notes, "ab");
    Step();
    EXPECT_EQ(notes, "abc");
}

TEST_F(TaskTest, OnlyRealTimeDelaysCountAllOfALongFrame)
{
    const auto game = Await(Delay(1));
    const auto real = Await(RealTimeDelay(1));
    // A single frame of two seconds. The game's delay of one second counts only part of it and
    // goes on waiting.
    World::Current().Step(2);
    EXPECT_TRUE(real.GetResult());
    EXPECT_FALSE(game.IsDone());
    EXPECT_THROW(game.GetResult(), std::logic_error);
}

TEST_F(TaskTest, CancellationReachesLinkedSourcesButNotTheOtherWayRound)
{
    CancellationSource parent;
    CancellationSource child = CancellationSource::LinkedTo({parent.Token()});
    // An empty token may stand among the linked ones. The source is a temporary, gone after this
    // line, yet the parent's cancellation must still reach the wait.
    const auto waiting = Await(Delay(9, CancellationSource::LinkedTo({{}, parent.Token()}).Token()));
    child.Cancel();
    Step();
    EXPECT_FALSE(waiting.IsDone());

    parent.Cancel();
    // Cancelling does not resume the waiter on the spot; it goes on in the next step.
    EXPECT_FALSE(waiting.IsDone());
    Step();
    EXPECT_FALSE(waiting.GetResult());
}

TEST_F(TaskTest, ACompletionIsSettledOnce)
{
    CompletionSource source;
    const auto early = Await(source.Completion());
    Step(2);
    EXPECT_FALSE(early.IsDone());
    source.Cancel();
    // The first settlement stands, so succeeding after a cancellation changes nothing.
    source.Succeed();
    EXPECT_FALSE(source.HasSucceeded());
    // A wait on a completion that is already settled goes straight on, without a step.
    EXPECT_TRUE(Await(source.Completion()).IsDone());
    Step();
    EXPECT_TRUE(early.IsDone());
}

TEST_F(TaskTest, AnExceptionReachesTheAwaiterOrElseTheLog)
{
    const auto caught = CatchFailure();
    FailNextFrame().Forget();
    // One step resumes both failing tasks: the first throws into its awaiter, which returns the
    // text, and the forgotten one leaves its text among the errors.
    Step();
    EXPECT_EQ(caught.GetResult(), "rotten");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"rotten"});
}

TEST_F(TaskTest, ATaskKeepsItsDestroyedOwnersMemoryUntilItEnds)
{
    std::string notes;
    auto& sleeper = SceneObject::Create("Sleeper").Add<Sleeper>();
    const auto memory = sleeper.weak_from_this();
    const auto kept = sleeper.Sleep(&notes);
    sleeper.DestroyOwner().Forget();
    Step();
    // The owner is destroyed by now, but both suspended tasks still run in the component's memory.
    ASSERT_FALSE(memory.expired());
    EXPECT_FALSE(memory.lock()->IsAlive());
    Step();
    EXPECT_EQ(notes, "woken");
    // The finished task is still held here, so it is the end of the tasks, not the loss of their
    // handles, that frees the memory.
    EXPECT_TRUE(memory.expired());
}

TEST_F(TaskTest, TheWorldFreesSuspendedTasksAndTheirAwaitersWithoutRunningThem)
{
    std::string notes;
    auto& sleeper = SceneObject::Create("Sleeper").Add<Sleeper>();
    const auto memory = sleeper.weak_from_this();
    // Two coroutines are suspended, one awaiting the other, and both must go with the world.
    const auto task = sleeper.SleepTwice(&notes);
    NewWorld();
    EXPECT_TRUE(memory.expired());
    EXPECT_EQ(notes, "");
    EXPECT_FALSE(task.IsDone());
}

} // namespace
} // namespace Tests
