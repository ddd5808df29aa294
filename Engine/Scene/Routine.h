#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace Engine {

/// What a Routine yields. It never goes on in the frame in which it yielded.
struct Wait {
    float GameSeconds = 0;

    static Wait Seconds(float seconds) { return {seconds}; }
    static Wait NextFrame() { return {}; }
};

/// A timed routine: a coroutine that does nothing until Component::StartRoutine, and is dropped where it stands when
/// its component's object is deactivated or destroyed.
///
///     Routine Door::CloseLater(float seconds)
///     {
///         co_yield Wait::Seconds(seconds);
///         Close();
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait Yielded;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always yield_value(Wait wait)
        {
            Yielded = wait;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

    /// Runs to the next yield. False once the routine has ended.
    bool Advance();

    Wait Yielded() const { return _handle.promise().Yielded; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Names a started routine.
enum class RoutineId : std::uint64_t { None };

} // namespace Engine
