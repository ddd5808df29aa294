#pragma once

#include "Engine/Scene/System.h"
#include "Engine/Tweens/Playback.h"

#include <vector>

namespace Engine {

/// Owns and advances the playbacks that are not inside a sequence, oldest first.
class TweenRunner final : public System {
public:
    static constexpr Phase PHASE = Phase::Tweens;

    ~TweenRunner() override;

    void Add(std::shared_ptr<Playback> playback);
    void KillAll(const Object& target);

    void Step() override;

private:
    void DropFinished();

    std::vector<std::shared_ptr<Playback>> _playbacks;
};

} // namespace Engine
