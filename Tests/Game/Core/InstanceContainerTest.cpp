/*
 * Tests the container that holds services by interface, the passes that resolve, initialize and
 * update them, and the Singleton holder. Services made by Add write each call into one shared
 * list, so a single comparison proves both which calls came and in what order. The AfterCall hook
 * lets a test throw or change the container in the middle of a pass.
 */
#include "Game/Scripts/Core/InstanceContainer.h"

#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Core/InstanceInitializer.h"
#include "Game/Scripts/Core/InstanceResolver.h"
#include "Game/Scripts/Core/InstanceUpdater.h"
#include "Game/Scripts/Core/Singleton.h"

namespace Tests {
namespace {

using namespace Game::Scripts::Core;
using Lines = std::vector<std::string>;

struct IFirst : IBindable {};
struct ISecond : IBindable {};
struct Data : IBindable {};

namespace Other {
// Shares its bare name with the Data above, and the container tells types apart by that name, so
// the two collide.
struct Data : IBindable {};
} // namespace Other

/// Writes down every call, under an interface that promises none of them.
template <class Interface>
struct Service final : Engine::Object, IDisposable, IUpdatable, Interface, IResolvable, IInitializable {
    // Calls is kept as a reference, so the list has to outlive the service.
    Service(std::string name, Lines& calls) : Name(std::move(name)), Calls(calls) {}

    void Resolve(InstanceContainer&) override { Note("resolve"); }
    void Initialize() override { Note("initialize"); }
    void Update() override { Note("update"); }
    void PostUpdate() override { Note("post"); }
    void Dispose() override { Note("dispose"); }

    // The line is written before the hook runs, so a call whose hook throws is still on record.
    void Note(const std::string& call)
    {
        Calls.push_back(Name + " " + call);
        AfterCall();
    }

    std::string Name;
    Lines& Calls;
    std::function<void()> AfterCall = [] {};
};

class InstanceContainerTest : public WorldTest {
protected:
    // The container's shared pointer keeps the service alive, so the returned reference is good
    // until the service is unregistered.
    template <class Interface>
    Service<Interface>& Add(std::string name)
    {
        const auto service = std::make_shared<Service<Interface>>(std::move(name), _calls);
        _container.Register<Interface>(service);
        return *service;
    }

    // Declared before the container and therefore destroyed after it, because the services refer
    // to this list.
    Lines _calls;
    InstanceContainer _container;
};

TEST_F(InstanceContainerTest, PassesVisitWhatCanTakeThemInRegistrationOrder)
{
    Add<ISecond>("b");
    // Data offers none of the operations, so the passes have to step over it between "b" and "a".
    _container.Register(std::make_shared<Data>());
    const Engine::Ref first = Add<IFirst>("a");
    EXPECT_EQ(_container.Get<IFirst>().get(), first.Get());

    InstanceUpdater updater(_container);
    InstanceResolver(_container).ResolveServices();
    InstanceInitializer(_container).InitializeServices();
    updater.UpdateServices();
    updater.PostUpdateServices();
    _container.UnregisterAll();
    // Nothing is left to dispose the second time, and the updater made earlier finds nothing to
    // update either.
    _container.UnregisterAll();
    updater.UpdateServices();

    EXPECT_EQ(_calls, (Lines{"b resolve", "a resolve", "b initialize", "a initialize", "b update", "a update", "b post",
                             "a post", "b dispose", "a dispose"}));
    EXPECT_FALSE(first);
}

TEST_F(InstanceContainerTest, MisuseIsLoggedAndChangesNothing)
{
    const auto data = std::make_shared<Data>();
    _container.Register<IFirst>(nullptr);
    _container.Register(data);
    // Refused because of the name alone: the entry "Data" already exists.
    _container.Register(std::make_shared<Other::Data>());
    _container.Unregister<ISecond>();

    EXPECT_THROW(_container.Get<IFirst>(), std::logic_error);
    // The name leads to the other Data, and the cast to this type fails without a logged error.
    EXPECT_THROW(_container.Get<Other::Data>(), std::bad_cast);
    // Data is not disposable, so unregistering throws and leaves the entry in place, as the next
    // check shows.
    EXPECT_THROW(_container.Unregister<Data>(), std::bad_cast);
    EXPECT_EQ(_container.Get<Data>(), data);
    EXPECT_EQ(
        TakeErrors(),
        (Lines{"Trying to register NULL as implementation of IFirst",
               "Attempted to register bindable of type Data which is already registered with the InstanceContainer.",
               "Attempted to unregister bindable of type ISecond which is not registered with the InstanceContainer.",
               "IFirst not registered with InstanceContainer"}));
}

TEST_F(InstanceContainerTest, UnregisteringDisposesAndFreesTheName)
{
    Add<IFirst>("old");
    _container.Unregister<IFirst>();
    // This would be logged as a duplicate if the old entry still held the name.
    Add<IFirst>("new");
    InstanceUpdater(_container).UpdateServices();
    EXPECT_EQ(_calls, (Lines{"old dispose", "new update"}));
}

TEST_F(InstanceContainerTest, AFailureOrAChangeOfEntriesEndsThePass)
{
    auto& first = Add<IFirst>("a");
    Add<ISecond>("b");

    first.AfterCall = [] { throw std::runtime_error("broken"); };
    // The failure at "a" ends the pass before "b" is disposed, and "a" stays registered for the
    // updates below.
    EXPECT_THROW(_container.UnregisterAll(), std::runtime_error);
    // A new entry in mid-pass makes the updater throw before it reaches "b".
    first.AfterCall = [this] { _container.Register(std::make_shared<Data>()); };
    EXPECT_THROW(InstanceUpdater(_container).UpdateServices(), std::logic_error);
    first.AfterCall = [this] { _container.Unregister<ISecond>(); };
    EXPECT_THROW(InstanceUpdater(_container).UpdateServices(), std::logic_error);

    // Unregistering "b" from within the last pass disposes it at once; "b update" never appears.
    EXPECT_EQ(_calls, (Lines{"a dispose", "a update", "a update", "b dispose"}));
}

using SingletonTest = WorldTest;

TEST_F(SingletonTest, OnlyTheLatestHolderWithdrawsTheInstance)
{
    // Both holders publish the same object, so the instance cannot tell them apart; withdrawing
    // has to depend on which holder came last.
    const auto shared = std::make_shared<Data>();
    Singleton<Data> oldLevel(shared);
    Singleton<Data> newLevel(shared);

    oldLevel.Dispose();
    EXPECT_EQ(Singleton<Data>::Instance(), shared);
    newLevel.Dispose();
    // Asking without an instance logs an error and returns null instead of throwing.
    EXPECT_EQ(Singleton<Data>::Instance(), nullptr);
    EXPECT_EQ(TakeErrors(), Lines{"Failed to get instance of type: T! Call Singleton<T>(instance) constructor first!"});
}

TEST_F(SingletonTest, TheInstanceGoesWithItsWorld)
{
    const Singleton<Data> holder(std::make_shared<Data>());
    const std::weak_ptr<Data> published = Singleton<Data>::Instance();
    NewWorld();
    // The holder is still in scope here, so it is the world that keeps the instance alive and not
    // the holder.
    EXPECT_TRUE(published.expired());
}

} // namespace
} // namespace Tests
