#include "Engine/Tweens/TweenRunner.h"

#include "Engine/Core/Time.h"

#include <utility>

namespace Engine {

TweenRunner::~TweenRunner()
{
    for (const auto& playback : std::exchange(_playbacks, {}))
        playback->Release();
}

void TweenRunner::Add(std::shared_ptr<Playback> playback)
{
    _playbacks.push_back(std::move(playback));
}

void TweenRunner::KillAll(const Object& target)
{
    for (const auto& playback : _playbacks) {
        if (!playback->IsInTimeline && playback->IsOf(target))
            playback->Kill();
    }
}

void TweenRunner::Step()
{
    // By index, because callbacks start tweens; those first move in the next frame.
    for (std::size_t i = 0, count = _playbacks.size(); i < count; ++i) {
        Playback& playback = *_playbacks[i];
        if (!playback.IsInTimeline)
            playback.AdvanceTo(playback.Elapsed() + (playback.IsUnscaled ? Time::UnscaledDelta() : Time::Delta()));
    }
    DropFinished();
}

void TweenRunner::DropFinished()
{
    std::vector<std::shared_ptr<Playback>> finished;
    std::erase_if(_playbacks, [&](const auto& playback) {
        if (!playback->IsInTimeline && !playback->IsRunning())
            finished.push_back(playback);
        return playback->IsInTimeline || !playback->IsRunning();
    });

    // Only now that the list is whole again: what a callback captured may start or kill tweens as it is freed.
    for (const auto& playback : finished)
        playback->Release();
}

} // namespace Engine
