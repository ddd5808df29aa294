#pragma once

// What an entry of a level's InstanceContainer may be asked to do. The interfaces share no base, so a service combines
// any of them without a diamond, and may be destroyed through any of them.

/// Marks what can be registered in an InstanceContainer.
class IBindable {
public:
    virtual ~IBindable() = default;
};

namespace Game::Scripts::Core {

class InstanceContainer;

class IResolvable {
public:
    virtual ~IResolvable() = default;

    /// Takes the dependencies. All are registered by now, but they may not have resolved their own.
    virtual void Resolve(InstanceContainer& container) = 0;
};

class IInitializable {
public:
    virtual ~IInitializable() = default;

    /// Runs once every entry has resolved.
    virtual void Initialize() = 0;
};

class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    virtual void Update() = 0;

    /// Late in the frame, after every component's Update.
    virtual void PostUpdate() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;

    virtual void Dispose() = 0;
};

/// A Singleton of any type, so that an owner can dispose several together.
class IDisposableSingleton : public IDisposable {};

} // namespace Game::Scripts::Core
