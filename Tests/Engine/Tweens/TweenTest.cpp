/*
 * Drives tweens and sequences on one box by stepping the world by hand, then compares where the
 * box stands and what was noted. Most callbacks append a letter to one shared string, so a single
 * comparison shows both which of them ran and in what order.
 */
#include "Tests/Support/WorldTest.h"

#include "Engine/Tweens/Tweens.h"

#include <stdexcept>

namespace Tests {
namespace {

using namespace Engine;

class TweenTest : public WorldTest {
protected:
    Tween::Callback Note(char note)
    {
        return [this, note] { Notes += note; };
    }

    // Linear easing keeps the expected positions halfway through a slide simple to work out.
    Tween Slide(float x, float seconds) { return Tweens::MoveLocal(Box, {x, 0, 0}, seconds).Eased(Ease::Linear); }

    Transform& Box = SceneObject::Create("Box").GetTransform();
    std::string Notes;
};

TEST_F(TweenTest, TakesItsStartValueAfterItsDelayAndEndsExactly)
{
    // Thirty steps come to 0.5 s: 0.25 s of delay and half of the slide. The box is put at -0.3
    // during the delay, so halfway to 0.7 it is at 0.2; a start value taken at creation would give
    // 0.35.
    Tween tween = Slide(0.7f, 0.5f).Delayed(0.25f);
    tween.OnComplete([&] { Notes += tween.IsRunning() ? "running" : "ended"; });
    Step(10);
    Box.SetLocalPosition({-0.3f, 0, 0});
    Step(20);
    EXPECT_NEAR(Box.LocalPosition().x, 0.2f, 1e-4f);
    Step(15);
    EXPECT_EQ(Box.LocalPosition().x, 0.7f);
    EXPECT_EQ(Notes, "ended");
}

TEST_F(TweenTest, AnUnscaledTweenCountsAllOfALongFrame)
{
    Slide(1, 1).OnComplete(Note('g'));
    Slide(1, 1).Unscaled().OnComplete(Note('r'));
    World::Current().Step(1);
    EXPECT_EQ(Notes, "r");
}

TEST_F(TweenTest, ALongFrameKeepsNestedSequencesInTimeOrder)
{
    Sequence inner(Box);
    inner.Append(Slide(2, 0.02f).OnComplete(Note('c'))).AppendInterval(0.02f).AppendCallback(Note('e'));
    Sequence outer(Box);
    outer.Append(Slide(1, 0.02f).OnComplete(Note('a'))).AppendCallback(Note('b')).Append(inner).Append({});
    outer.Append(Slide(4, 0.08f)).Join(Tweens::Scale(Box, Vec3(3), 0.04f));
    // In outer time, a and b fall at 0.02, c at 0.04, d at 0.05, e at 0.06 and f at 0.14. The last
    // slide runs from 0.06 to 0.14, so at 0.1 it is halfway from 2 to 4, while the joined scale
    // has just ended.
    outer.InsertCallback(0.05f, Note('d')).OnComplete(Note('f'));

    World::Current().Step(0.1);
    EXPECT_EQ(Notes, "abcde");
    EXPECT_NEAR(Box.LocalPosition().x, 3, 1e-4f);
    EXPECT_EQ(Box.LocalScale(), Vec3(3));
    World::Current().Step(0.1);
    EXPECT_EQ(Notes, "abcdef");
}

TEST_F(TweenTest, ATweenStartedByACallbackFirstMovesInTheNextFrame)
{
    Sequence(Box).OnComplete([this] { Slide(1, 0); });
    Step();
    EXPECT_EQ(Box.LocalPosition().x, 0);
    Step();
    EXPECT_EQ(Box.LocalPosition().x, 1);
}

TEST_F(TweenTest, ASequenceGoesOnPastADeadTargetAndStopsWhereItIsKilled)
{
    SceneObject& doomed = SceneObject::Create("Doomed");
    Sequence sequence(Box);
    sequence
        .Append(Tweens::Move(doomed.GetTransform(), Vec3(1), 0.2f)
                    .OnUpdate([&] { doomed.Destroy(); })
                    .OnComplete(Note('x')))
        .AppendCallback(Note('a'))
        .AppendCallback([&] { sequence.Kill(); })
        .AppendCallback(Note('y'))
        .Append(Slide(1, 0.1f))
        .OnComplete(Note('z'));
    // Eleven steps are about 0.18 s, just short of the 0.2 s that the dead target's move still
    // takes up in the sequence.
    Step(11);
    EXPECT_EQ(Notes, "");
    Run(1);
    EXPECT_EQ(Notes, "a");
    EXPECT_EQ(Box.LocalPosition().x, 0);
}

TEST_F(TweenTest, KillAllSparesOtherTargetsAndWhatIsInASequence)
{
    SceneObject& other = SceneObject::Create("Other");
    Slide(1, 0.1f).OnComplete(Note('x'));
    Sequence(Box).AppendCallback(Note('y'));
    Sequence(other).Append(Slide(1, 0.1f).OnComplete(Note('a')));
    Tweens::KillAll(Box);
    Run(0.2);
    EXPECT_EQ(Notes, "a");
}

TEST_F(TweenTest, AThrowingTweenIsLoggedOnceAndTheOthersGoOn)
{
    Tweens::Value(Box, 0, 1, 1, [](float) { throw std::runtime_error("rotten"); }).OnComplete(Note('x'));
    Slide(1, 0).OnComplete(Note('a'));
    Run(1.5);
    EXPECT_EQ(Notes, "a");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(TweenTest, CallbacksThatHoldTheirOwnTweenAreFreed)
{
    const auto witness = std::make_shared<int>();
    for (const float seconds : {0.0f, 100.0f}) {
        Sequence sequence(Box);
        // The callback holds the sequence that holds the callback, so reference counting alone
        // would not free them. The tween of 0 seconds must let go when it ends, the one of 100
        // seconds when its world goes.
        sequence.Append(Slide(1, seconds).OnUpdate([sequence, witness] {}));
    }
    Step();
    EXPECT_EQ(witness.use_count(), 2);
    NewWorld();
    EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(TweenTest, OverlappingAndKilledSwingsEndWhereTheFirstBegan)
{
    const Vec3 rest(1.1f, 0.9f, 2);
    Box.SetLocalScale(rest);
    Box.SetLocalPosition(rest);
    // Each round starts new swings while the last ones are under way or just killed. Were a swing
    // to take its start value from the displaced box, the error would remain at the end.
    for (const bool isKilled : {false, true, true, false, false}) {
        Tweens::PunchScale(Box, Vec3(0.5f), 0.5f, 10, 0.5f);
        Tweens::ShakePosition(Box, 0.5f, Vec3(1), 10, 90);
        Step(3);
        EXPECT_FALSE(IsNear(Box.LocalScale(), rest, 0.1f));
        EXPECT_FALSE(IsNear(Box.LocalPosition(), rest, 0.1f));
        if (isKilled)
            Tweens::KillAll(Box);
    }
    Run(1);
    EXPECT_EQ(Box.LocalScale(), rest);
    EXPECT_EQ(Box.LocalPosition(), rest);

    // Once all swings are over, the old resting value must be forgotten, or this punch would end
    // at the earlier scale.
    Box.SetLocalScale(Vec3(4));
    Tweens::PunchScale(Box, Vec3(0.5f), 0.5f, 10, 0.5f);
    Run(1);
    EXPECT_EQ(Box.LocalScale(), Vec3(4));
}

} // namespace
} // namespace Tests
