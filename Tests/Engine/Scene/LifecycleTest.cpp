/*
 * Checks when components, routines, delayed calls and scene loads act, by comparing the exact
 * order of events. Recorder components write their callbacks into one global journal, whose hooks
 * let a test act in the middle of a callback; Take reads the text and empties it, so each check
 * covers the stretch since the last. The later tests follow the preparation of a scene instead:
 * they fill plannedPieces before a load starts, step the load to its end, and read from piecesDone
 * what each frame handed over. Both globals and the journal are shared by the tests, so leftovers
 * would show up in the next one.
 */
#include "Tests/Support/WorldTest.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/PieceWorkers.h"
#include "Engine/Scene/Preparation.h"
#include "Engine/Scene/SceneLoad.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <numeric>
#include <optional>
#include <thread>

namespace Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// What the recorders have been through, such as "A.create A.enable", and what to do at any of those moments.
struct Journal {
    std::string Text;
    std::map<std::string, std::function<void()>> Hooks;

    // The event is written before its hook runs, so whatever the hook sets off stands after it.
    // Taking the hook out of the map first makes it run once: it may plant another under the same
    // name, or cause the same event again, without calling itself.
    void Note(const std::string& event)
    {
        Text += (Text.empty() ? "" : " ") + event;
        if (const auto hook = Hooks.extract(event))
            hook.mapped()();
    }
} journal;

class LifeRecorder : public Component {
public:
    // Makes Ring known by name for CallLater. SetEnabled is public too but is not registered here,
    // and a test below counts on its refusal.
    static void Describe(Type<LifeRecorder>& type) { type.Method("Ring", &LifeRecorder::Ring); }

    void Ring() { Note("ring"); }

    // Has no end of its own. The first tick comes within StartRoutine, a further one after each
    // wait.
    Routine Tick(Wait wait)
    {
        while (true) {
            Note("tick");
            co_yield wait;
        }
    }

protected:
    void Note(const std::string& event) { journal.Note(Owner().Name() + "." + event); }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class FrameRecorder final : public LifeRecorder {
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
};

// Registered so that the tests' YAML can name these components.
const Registration<LifeRecorder> LIFE_RECORDER;
const Registration<FrameRecorder> FRAME_RECORDER;

// Joins a world at the first World::Get for it, and from then on notes the name of its phase when
// that phase runs.
template <Phase When>
struct PhaseRecorder final : System {
    static constexpr Phase PHASE = When;
    void Step() override { journal.Note(NameOf(When)); }
};

class LifecycleTest : public WorldTest {
protected:
    LifecycleTest() { journal = {}; }
    // Hooks hold references to a test's locals, which are gone once its body ends. Dropping them
    // before the base class is destroyed keeps later events from calling one.
    ~LifecycleTest() override { journal.Hooks.clear(); }

    static std::string Take() { return std::exchange(journal.Text, {}); }
    static SceneObject& At(std::string_view path) { return *Ref(World::Current().FindObject(path)); }

    template <class T = LifeRecorder>
    static T& Add(std::string name, Transform* parent = nullptr)
    {
        return SceneObject::Create(std::move(name), parent).Add<T>();
    }

    /// A with the children B and C, all started.
    void SpawnFamily()
    {
        Transform& a = Add("A").GetTransform();
        Add("B", &a);
        Add("C", &a);
        // Lets the start callbacks pass, so that the tests begin with an empty journal and nothing
        // pending.
        Step();
        Take();
    }
};

TEST_F(LifecycleTest, CallbacksComeInHierarchyOrderAndOnlyWhereTheyAreDue)
{
    Spawn(R"(
        name: A
        components: {FrameRecorder: {}}
        children:
          Hidden: {active: false, components: {FrameRecorder: {}}}
          Off: {components: {FrameRecorder: {enabled: false}}}
          B: {components: {FrameRecorder: {}}}
    )");
    // Hidden is inactive and is not even created. Off is an active object with a disabled
    // component, which is created but not enabled.
    EXPECT_EQ(Take(), "A.create A.enable Off.create B.create B.enable");
    Step();
    EXPECT_EQ(Take(), "A.start B.start A.update B.update A.late B.late");

    At("A/Off").Get<FrameRecorder>().SetEnabled(true);
    At("A").Get<FrameRecorder>().SetEnabled(false);
    Step();
    // Enabling and disabling are told at once, while start waits for the next frame. Switching off
    // A's component leaves its children running.
    EXPECT_EQ(Take(), "Off.enable A.disable Off.start Off.update B.update Off.late B.late");

    NewWorld();
    // A was disabled before and is now just destroyed; Hidden was not created and hears nothing.
    EXPECT_EQ(Take(), "Off.disable B.disable A.destroy Off.destroy B.destroy");
}

TEST_F(LifecycleTest, WhatIsMadeDuringAFrameStartsBeforeAnyUpdateOfItsOwn)
{
    Add("A");
    journal.Hooks["A.start"] = [] { Add<FrameRecorder>("B"); };
    journal.Hooks["B.update"] = [] {
        World::Get<PhaseRecorder<Phase::Tweens>>();
        World::Get<PhaseRecorder<Phase::Physics>>();
    };
    journal.Hooks["Tweens"] = [] { Add<FrameRecorder>("C"); };
    Take();

    Step();
    // Tweens runs after Update, so a system added during B.update still gets its turn in this
    // frame; Physics runs before and has to wait for the next. C has not started yet, so it gets
    // no late update.
    EXPECT_EQ(Take(), "A.start B.create B.enable B.start B.update Tweens C.create C.enable B.late");
    Step();
    EXPECT_EQ(Take(), "C.start Physics B.update C.update Tweens B.late C.late");
}

TEST_F(LifecycleTest, ACallbackMaySwitchObjectsWhileTheyAreBeingSwitched)
{
    SpawnFamily();
    journal.Hooks["B.disable"] = [] { At("A").SetActive(true); };
    At("A").SetActive(false);
    // Switching A on again from within B.disable ends the switching off midway. C had not been
    // reached, so it stays enabled and is told nothing.
    EXPECT_EQ(Take(), "A.disable B.disable A.enable B.enable");

    journal.Hooks["D.create"] = [] { At("D").SetActive(false); };
    Add("D");
    Step();
    // Switched off within its own create callback, D gets neither enable nor start.
    EXPECT_EQ(Take(), "D.create");

    At("A/C").GetTransform().SetParent(&At("D").GetTransform());
    At("D").SetActive(true);
    // C goes inactive by moving under D and active again with it. D is not created a second time.
    EXPECT_EQ(Take(), "C.disable D.enable C.enable");
}

TEST_F(LifecycleTest, AnExceptionIsLoggedAndTheFrameGoesOn)
{
    Add<FrameRecorder>("A");
    Add<FrameRecorder>("B");
    // A has no UITransform, so Get throws out of the callback. The rest of the frame, A's own late
    // update included, must still follow.
    journal.Hooks["A.update"] = [] { At("A").Get<UITransform>(); };
    Step();
    EXPECT_THAT(Take(), testing::EndsWith("A.update B.update A.late B.late"));
    EXPECT_THAT(TakeErrors(), ElementsAre("The object 'A' has no Engine::UITransform"));
}

TEST_F(LifecycleTest, DestructionDisablesAllThenTellsAllThenEndsTheLives)
{
    SpawnFamily();
    const Ref<SceneObject> a = At("A");
    const Ref<SceneObject> other = Add("Other").Owner();
    Ref<SceneObject> latecomer;
    Step();
    Take();
    journal.Hooks["C.destroy"] = [&] {
        other->Destroy();
        latecomer = SceneObject::Create("Latecomer", &a->GetTransform());
    };
    // The reference still holds here: lives end once everybody has been told, those added to the
    // round included.
    journal.Hooks["Other.destroy"] = [&] { EXPECT_TRUE(a); };

    a->Destroy();
    // Destroying an object twice, or a child of one already due, must not tell anybody twice.
    // Nothing happens before the next step.
    a->Destroy();
    At("A/B").Destroy();
    EXPECT_EQ(Take(), "");
    Step();
    // Other, destroyed from within C.destroy, is disabled and told in the same frame. Latecomer
    // has no recorder to note it, and goes with its parent.
    EXPECT_EQ(Take(), "A.disable B.disable C.disable A.destroy B.destroy C.destroy Other.disable Other.destroy");
    EXPECT_FALSE(a || other || latecomer);
    EXPECT_TRUE(World::Current().Roots().empty());
}

TEST_F(LifecycleTest, ADestroyedComponentThatIsKeptInMemoryIsInert)
{
    FrameRecorder& recorder = Add<FrameRecorder>("A");
    // Keeps the component's memory past its destruction, so that the calls below reach a valid
    // object and can be seen to do nothing.
    const auto memory = recorder.shared_from_this();
    journal.Hooks["A.update"] = [&] { recorder.Destroy(); };
    Step(2);
    // Destroyed during its first update, it still gets that frame's late update. The second step
    // adds nothing.
    EXPECT_THAT(Take(), testing::EndsWith("A.start A.update A.late A.disable A.destroy"));
    EXPECT_EQ(At("A").Find<FrameRecorder>(), nullptr);
    EXPECT_THROW(recorder.Owner(), std::logic_error);

    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    recorder.Destroy();
    Step();
    EXPECT_EQ(Take(), "");
}

TEST_F(LifecycleTest, StatesOutliveTheObjectsAndAreFreedNewestFirst)
{
    struct Older {
        ~Older() { journal.Note("older"); }
    };
    struct Newer {
        // Fetching Older here completes it before Newer is complete, which fixes their ages and
        // thus the order of freeing.
        Newer() { World::Get<Older>(); }
        ~Newer() { journal.Note("newer at frame " + std::to_string(Time::Frame())); }
    };
    Add("A");
    World::Get<Newer>();
    Step();
    Take();
    NewWorld();
    // The frame number can still be asked for while the states are being freed.
    EXPECT_EQ(Take(), "A.disable A.destroy newer at frame 1 older");
}

TEST_F(LifecycleTest, ARoutineWaitsInGameTimeAndEndsWithItsObjectsActivity)
{
    SpawnFamily();
    auto& b = At("A/B").Get<LifeRecorder>();
    b.StartRoutine(b.Tick(Wait::Seconds(0.5f)));
    b.SetEnabled(false);
    // Thirty steps make half a second, so 29 are one short of the second tick. Disabling the
    // component does not stop its routine; what counts is whether the object is active.
    Step(29);
    EXPECT_EQ(Take(), "B.tick B.disable");
    Step();
    EXPECT_EQ(Take(), "B.tick");

    At("A").SetActive(false);
    EXPECT_EQ(b.StartRoutine(b.Tick({})), RoutineId::None);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inactive object 'B'")));
    At("A").SetActive(true);
    Take();
    // A routine that had merely paused would tick about four times in these two seconds.
    Run(2);
    EXPECT_EQ(Take(), "");
}

TEST_F(LifecycleTest, ARoutineMayStopItselfOrThrowAndNeverGoesOnInTheSameFrame)
{
    LifeRecorder& a = Add("A");
    LifeRecorder& b = Add("B");
    RoutineId id{};
    journal.Hooks["A.start"] = [&] {
        // The first tick runs before StartRoutine returns, so id is not set during it. A hook that
        // stops the routine by id can therefore be planted only for a later tick, as is done
        // below.
        id = a.StartRoutine(a.Tick(Wait::NextFrame()));
        b.StartRoutine(b.Tick(Wait::NextFrame()));
    };
    Take();
    Step();
    EXPECT_EQ(Take(), "A.start A.tick B.tick B.start");

    journal.Hooks["A.tick"] = [&] { a.StopRoutine(id); };
    journal.Hooks["B.tick"] = [] { throw std::runtime_error("dropped"); };
    // Three frames, yet one tick each: the hooks run once, so a routine that went on would show up
    // as further ticks.
    Step(3);
    EXPECT_EQ(Take(), "A.tick B.tick");
    EXPECT_THAT(TakeErrors(), ElementsAre("dropped"));
}

TEST_F(LifecycleTest, ADelayedCallFiresOnAnInactiveObjectButNotOnADestroyedOne)
{
    SpawnFamily();
    auto& a = At("A").Get<LifeRecorder>();
    a.CallLater("Ring", 1);
    At("A/B").Add<FrameRecorder>().CallLater("Ring", 0.5f);
    At("A/C").Get<LifeRecorder>().CallLater("Ring", 0.5f);
    // The object goes before its half second is up, and the pending call goes with it.
    At("A/C").Destroy();
    At("A").SetActive(false);
    // A delay of 0 means the next frame: the second ring is missing after Run and comes with the
    // Step that follows.
    journal.Hooks["A.ring"] = [&] { a.CallLater("Ring", 0); };
    Take();

    Run(1);
    EXPECT_EQ(Take(), "C.destroy B.ring A.ring");
    Step();
    EXPECT_EQ(Take(), "A.ring");
    EXPECT_THROW(a.CallLater("Rang", 1), std::invalid_argument);
    EXPECT_THROW(a.CallLater("SetEnabled", 1), std::invalid_argument);
}

TEST_F(LifecycleTest, CancelledCallsAreDroppedEvenInTheFrameInWhichTheyAreDue)
{
    SpawnFamily();
    auto& c = At("A/C").Get<LifeRecorder>();
    // Falls due in the same frame as C's first call but was asked for earlier, so it goes first.
    // Its hook then drops both of C's calls, the one already due included.
    At("A").Get<LifeRecorder>().CallLater("Ring", 0.5f);
    c.CallLater("Ring", 0.5f);
    c.CallLater("Ring", 0.8f);
    journal.Hooks["A.ring"] = [&] { c.CancelDelayedCalls(); };
    At("A").SetActive(false);
    Take();

    Run(1);
    EXPECT_EQ(Take(), "A.ring");
}

TEST_F(LifecycleTest, ASceneReplacesWhatIsNotKeptAndIsWholeBeforeAnyOfItIsCreated)
{
    AddFile("Scenes/Next", "children: {X: {components: {LifeRecorder: {}}}, Y: {components: {LifeRecorder: {}}}}");
    Add("Old");
    Add("Kept").Owner().KeepAcrossScenes();
    // X is created first. By then Y must stand in the world and be active, though its own create
    // callback is still to come.
    journal.Hooks["X.create"] = [] { EXPECT_TRUE(At("Y").IsActiveInHierarchy()); };

    const SceneLoad load = SceneLoad::Start("Next");
    // At 0.9 all is ready but the old scene still stands. Two frames remain: a rehearsal, which
    // the journal must not notice, then the exchange.
    ASSERT_TRUE(RunUntil([&] { return load.Progress() == 0.9f; }));
    Take();
    Step();
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(Take(), "") << "Rehearsing the scene creates, enables and destroys nothing";
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Take(), "Old.disable Old.destroy X.create X.enable Y.create Y.enable X.start Y.start");
    EXPECT_THAT(World::Current().Roots(), ElementsAre(&At("Kept"), &At("X"), &At("Y")));
}

TEST_F(LifecycleTest, AFaultySceneIsReportedOnceAndLeavesTheOldOne)
{
    // X is sound and Y has an unknown key. The fault must keep X from being created as well.
    AddFile("Scenes/Broken", "children: {X: {components: {LifeRecorder: {}}}, Y: {colour: red}}");
    SpawnFamily();
    const SceneLoad load = SceneLoad::Start("Broken");
    Run(5);
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(Take(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/Broken.yaml:1")));
    EXPECT_THAT(World::Current().Roots(), ElementsAre(&At("A")));
}

/// What the tests below have the preparation do, and what it did. Other tests plan nothing here.
std::vector<Preparation::Piece> plannedPieces;
// Written by the pieces' Finish and not by their Work, since Work may run on another thread and
// the string has no lock.
std::string piecesDone;

// Last, so that the pieces of the other shares are handed over in frames before these.
const Preparation::Share TEST_SHARE(Preparation::Stage::WarmUps, [] { return std::exchange(plannedPieces, {}); });

// Has no Work, so no worker is needed: the name is added when the piece is handed over.
Preparation::Piece Piece(std::string name, double cost)
{
    return {.Finish = [name = std::move(name)] { piecesDone += name; }, .Cost = cost};
}

/// Steps the load to its end, and gives what each frame did, from the first that did anything.
std::vector<std::string> FramesOf(const SceneLoad& load, const std::function<void()>& step)
{
    std::vector<std::string> frames;
    const auto start = std::chrono::steady_clock::now();
    // The limit is real time, so a load that hangs ends the loop and fails the test's checks
    // instead of blocking the run. Empty frames are dropped before the first piece and kept after
    // it, as some tests count them.
    while (!load.IsDone() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        step();
        if (!frames.empty() || !piecesDone.empty())
            frames.push_back(std::exchange(piecesDone, ""));
    }
    return frames;
}

TEST_F(LifecycleTest, APreparationFillsFramesToTheirBudgetAndEndsBeforeTheSceneIsRead)
{
    constexpr double FRAME = Preparation::MICROSECONDS_A_FRAME;
    AddFile("Scenes/Next", "children: {X: {components: {LifeRecorder: {}}}}");
    // In parts of a frame: a fills one; b and c make 0.9, to which d's 0.25 would be too much; e
    // is three frames long and gets one to itself. The piece that throws leaves no name and does
    // not keep f from its turn.
    plannedPieces = {Piece("a", FRAME),        Piece("b", FRAME * 0.45),
                     Piece("c", FRAME * 0.45), Piece("d", FRAME / 4),
                     Piece("e", 3 * FRAME),    {.Finish = [] { throw std::runtime_error("faulty"); }},
                     Piece("f", FRAME / 4)};
    piecesDone.clear();

    const SceneLoad load = SceneLoad::Start("Next");
    Step();
    EXPECT_EQ(load.Progress(), 0);
    EXPECT_EQ(piecesDone, "") << "Planning has a frame to itself";

    std::vector<float> progress;
    std::vector<std::string> frames = FramesOf(load, [&] {
        Step();
        progress.push_back(load.Progress());
    });
    EXPECT_EQ(Take(), "X.create X.enable X.start");
    ASSERT_GE(frames.size(), 5);
    EXPECT_THAT(std::vector(frames.begin(), frames.begin() + 5), ElementsAre("a", "bc", "d", "e", "f"));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.end()[-2], 0.9f) << "The frame before the scene's own";
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(LifecycleTest, APreparationBegunAheadGoesOnBeforeTheLoadWhichThenWaitsOnlyForWhatIsLeft)
{
    constexpr double FRAME = Preparation::MICROSECONDS_A_FRAME;
    AddFile("Scenes/Next", "children: {X: {components: {LifeRecorder: {}}}}");
    plannedPieces = {Piece("a", FRAME), Piece("b", FRAME), Piece("c", FRAME)};
    piecesDone.clear();

    SceneLoad::PrepareAhead();
    // Shows whether the second call plans again. It must not, so this piece lies unused until the
    // second load plans anew, which puts 'again' at the very end.
    plannedPieces = {Piece("again", FRAME)};
    SceneLoad::PrepareAhead();
    ASSERT_TRUE(RunUntil([] { return !piecesDone.empty(); }));
    EXPECT_EQ(std::exchange(piecesDone, ""), "a") << "The frames before any load hand the pieces over";
    Step();
    EXPECT_EQ(std::exchange(piecesDone, ""), "b");

    const SceneLoad load = SceneLoad::Start("Next");
    std::vector<float> progress;
    std::string done;
    for (const std::string& frame : FramesOf(load, [&] {
             Step();
             progress.push_back(load.Progress());
         }))
        done += frame;
    EXPECT_EQ(done, "c") << "The load plans nothing of its own";
    EXPECT_GT(progress.front(), 0.5f) << "It is already most of the way";
    EXPECT_EQ(Take(), "X.create X.enable X.start");

    // The next load prepares anew.
    const SceneLoad next = SceneLoad::Start("Next");
    for (const std::string& frame : FramesOf(next, [&] { Step(); }))
        done += frame;
    EXPECT_EQ(done, "cagain");
}

TEST_F(LifecycleTest, APiecesWorkIsDoneAheadOnAnotherThreadAndItsFaultLeavesTheRestAlone)
{
    AddFile("Scenes/Next", "children: {}");
    // Filled by Work and read by Finish: the thread that did the work, or nothing if none did.
    const auto made = std::make_shared<std::optional<std::thread::id>>();
    plannedPieces = {
        {.Work =
             [made] {
                 *made = std::this_thread::get_id();
                 return std::size_t{0};
             },
         .Finish = [made] { piecesDone += *made && *made != std::this_thread::get_id() ? "elsewhere" : "here"; }},
        {.Work = []() -> std::size_t { throw std::runtime_error("faulty"); },
         .Finish = [] { piecesDone += " finished"; }},
    };
    const SceneLoad load = SceneLoad::Start("Next");
    std::string done;
    for (const std::string& frame : FramesOf(load, [&] { Step(); }))
        done += frame;
    // The second piece's Work throws, and its Finish still runs in its turn.
    EXPECT_EQ(done, "elsewhere finished");
}

TEST_F(LifecycleTest, AWaitingLoadLastsAsManyFramesHoweverSlowItsWorkersAreAndOneThatDoesNotWaitGoesOn)
{
    constexpr double FRAME = Preparation::MICROSECONDS_A_FRAME;
    AddFile("Scenes/Next", "children: {}");
    // The time that b's work really takes varies, but its Cost stays a quarter of a frame, so a
    // load that waits for it must split the frames alike in both runs.
    const auto plan = [](std::chrono::milliseconds workTime) {
        const auto slow = [workTime] {
            std::this_thread::sleep_for(workTime);
            return std::size_t{0};
        };
        return std::vector{Piece("a", FRAME),
                           {.Work = slow, .Finish = [] { piecesDone += "b"; }, .Cost = FRAME / 4},
                           Piece("c", FRAME / 4)};
    };
    std::vector<std::vector<std::string>> runs;
    for (const auto workTime : {std::chrono::milliseconds(0), std::chrono::milliseconds(200)}) {
        NewWorld();
        plannedPieces = plan(workTime);
        const SceneLoad load = SceneLoad::Start("Next");
        runs.push_back(FramesOf(load, [&] { Step(); }));
    }
    EXPECT_EQ(runs[0], runs[1]);
    ASSERT_GE(runs[1].size(), 2);
    EXPECT_THAT(std::vector(runs[1].begin(), runs[1].begin() + 2), ElementsAre("a", "bc"));

    // Without waiting, the frames go on until the work is let through.
    NewWorld({.LoadsWaitForWorkers = false});
    std::atomic<bool> isLetThrough = false;
    plannedPieces = plan(std::chrono::milliseconds(0));
    // Holds a worker until the counter below lets it go. It refers to a local, so the load has to
    // be run to its end before the test returns.
    plannedPieces[1].Work = [&] {
        while (!isLetThrough)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::size_t{0};
    };
    plannedPieces[1].WorkCost = 1e6; // Too long for a frame to do it itself.
    const SceneLoad load = SceneLoad::Start("Next");
    int framesSinceA = -1;
    const std::vector<std::string> frames = FramesOf(load, [&] {
        Step();
        // Counts 0 in the frame that brings a, then 1, 2 and 3, and lets the work through after
        // the third empty frame. It can still read piecesDone because FramesOf empties it after
        // the step.
        if ((framesSinceA >= 0 || piecesDone == "a") && ++framesSinceA == 3)
            isLetThrough = true;
    });
    ASSERT_GE(frames.size(), 4);
    // The piece c needs no work but has to stay behind b, as pieces are handed over in their
    // order.
    EXPECT_THAT(std::vector(frames.begin(), frames.begin() + 4), ElementsAre("a", "", "", ""));
    EXPECT_TRUE(load.IsDone());
}

TEST_F(LifecycleTest, BetweenFramesALoadThatDoesNotWaitHandsOverWhatIsMadeUntilTheDeadline)
{
    AddFile("Scenes/Next", "children: {}");
    std::atomic<bool> isLetThrough = false;
    const auto held = [&] {
        while (!isLetThrough)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::size_t{0};
    };
    for (const bool waits : {true, false}) {
        NewWorld({.LoadsWaitForWorkers = waits});
        // Closed again for the second round, before a worker can reach the new piece.
        isLetThrough = false;
        plannedPieces = {Piece("a", 0), Piece("b", 0), {.Work = held, .Finish = [] { piecesDone += "c"; }}};
        const SceneLoad load = SceneLoad::Start("Next");
        Step(); // Plans, and sets the workers going.

        // Long enough for the workers to make what the other shares plan before these.
        constexpr auto TIME = std::chrono::seconds(1);
        const auto start = std::chrono::steady_clock::now();
        // A load that waits for its workers hands over nothing here and returns early. The other
        // hands over a and b, then stays for c until the time is up.
        SceneLoad::HandOverUntil(start + TIME);
        const auto spent = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(std::exchange(piecesDone, ""), waits ? "" : "ab") << "Waiting: " << waits;
        if (waits)
            EXPECT_LT(spent, TIME);
        else
            EXPECT_GT(spent, TIME - std::chrono::milliseconds(5)) << "It stopped waiting for the next piece early";

        isLetThrough = true;
        std::string done;
        for (const std::string& frame : FramesOf(load, [&] { Step(); }))
            done += frame;
        EXPECT_EQ(done, waits ? "abc" : "c");
    }
}

TEST_F(LifecycleTest, AFrameThatDoesNotWaitDoesTheCheapWorkThatNoWorkerHasBegun)
{
    AddFile("Scenes/Next", "children: {}");
    NewWorld({.LoadsWaitForWorkers = false});
    std::atomic<bool> isLetThrough = false;
    // One held piece for each worker, so that none is free for the piece after them. The high
    // WorkCost keeps the frame from doing a held one itself, which would block this very thread.
    for (int worker = PieceWorkers::Count(); worker > 0; --worker) {
        plannedPieces.push_back({.Work =
                                     [&] {
                                         while (!isLetThrough)
                                             std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                         return std::size_t{0};
                                     },
                                 .Finish = [] {},
                                 .WorkCost = 1e6});
    }
    const auto made = std::make_shared<std::optional<std::thread::id>>();
    plannedPieces.push_back(
        {.Work =
             [made, &isLetThrough] {
                 *made = std::this_thread::get_id();
                 // Frees the workers. Had the frame left this work to them, none could get to it,
                 // and the load would not be done when FramesOf gives up.
                 isLetThrough = true;
                 return std::size_t{0};
             },
         .Finish = [made] { piecesDone += *made == std::this_thread::get_id() ? "here" : "elsewhere"; }});
    const SceneLoad load = SceneLoad::Start("Next");
    std::string done;
    for (const std::string& frame : FramesOf(load, [&] { Step(); }))
        done += frame;
    EXPECT_EQ(done, "here");
    EXPECT_TRUE(load.IsDone());
}

} // namespace
} // namespace Tests
