#pragma once

#include <initializer_list>
#include <memory>

namespace Engine {

class SceneObject;

/// Tells a task that its work is no longer wanted. Cheap to copy; a default one is never cancelled.
/// Cancelling throws nothing: a wait on the token ends early, in the next task phase, and the task looks at the token.
class CancellationToken {
public:
    CancellationToken() = default;

    /// Cancelled when the object is destroyed.
    static CancellationToken OnDestructionOf(SceneObject& object);

    bool IsCancelled() const;

private:
    friend class CancellationSource;
    struct State;

    explicit CancellationToken(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

/// Cancels its tokens. Copies share one state; dropping a source cancels nothing.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled when any of these is.
    static CancellationSource LinkedTo(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return _token; }
    void Cancel();
    bool IsCancelled() const { return _token.IsCancelled(); }

private:
    CancellationToken _token;
};

} // namespace Engine
