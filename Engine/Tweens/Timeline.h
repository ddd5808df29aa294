#pragma once

#include "Engine/Tweens/Playback.h"

#include <vector>

namespace Engine {

/// The playback behind a Sequence. It owns what is put in it.
class Timeline final : public Playback {
public:
    using Playback::Playback;

    double Duration() const override { return _duration; }

    /// Where what was last appended starts.
    double JoinTime() const { return _joinTime; }

    /// Opens a new stretch at the end, and gives its start.
    double Append(double seconds);

    /// Passes over a playback that is missing, has ended or already has a place.
    void Insert(double time, const std::shared_ptr<Playback>& playback);
    void Insert(double time, Tween::Callback callback);

    void Kill() override;
    void Release() override;

private:
    /// Either a playback or a callback.
    struct Entry {
        double Start = 0;
        std::shared_ptr<Playback> Nested;
        Tween::Callback Callback;
        bool HasStarted = false;

        bool IsPending() const { return Nested ? Nested->IsRunning() : !HasStarted; }
    };

    double NextMomentOfPlay() const override;
    bool Play(double time) override;

    /// Infinite when no entry is pending.
    double NextMomentOfEntries() const;
    void AdvanceStarted(double time);
    void StartDue(double time);

    std::vector<Entry> _entries;
    double _duration = 0;
    double _joinTime = 0;
};

} // namespace Engine
