#include "Engine/Tweens/Playback.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Engine {

void Playback::AdvanceTo(double time)
{
    _elapsed = time;
    if (!IsRunning() || !Time::HasReached(time, Delay))
        return;

    _hasBegun = true;
    std::optional<bool> isAtEnd;
    Log::Guard([&] { isAtEnd = Play(std::max(time - Delay, 0.0)); });
    if (!isAtEnd.has_value()) {
        // It threw, and would do so again in every frame.
        Kill();
        return;
    }

    if (IsRunning())
        Call(OnUpdate);
    if (IsRunning() && *isAtEnd) {
        _hasEnded = true;
        Call(std::exchange(OnComplete, nullptr));
    }
}

void Playback::Release()
{
    Kill();
    OnUpdate = nullptr;
    OnComplete = nullptr;
}

// Takes a copy, because the callback may replace itself.
void Playback::Call(Tween::Callback callback)
{
    if (callback)
        Log::Guard(callback);
}

} // namespace Engine
