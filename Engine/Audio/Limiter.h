#pragma once

#include <deque>
#include <span>
#include <vector>

namespace Engine {

/// Keeps the peaks of the whole mix under a ceiling, so that sounds that pile up never clip. It looks a few
/// milliseconds ahead and turns the gain down smoothly before a peak arrives, then lets it back up over a tenth of a
/// second, which is too slow to be heard as a wobble. All channels share one gain, so nothing moves sideways. The mix
/// comes out later by the look-ahead. Only ever touched from one thread at a time.
class Limiter {
public:
    static constexpr float CEILING_DECIBELS = -2; ///< Of the samples; what lies between them rises a little above.
    static constexpr float LOOKAHEAD_SECONDS = 0.005f;
    static constexpr float RELEASE_SECONDS = 0.1f;

    Limiter(int rate, int channelCount);

    /// Frames of interleaved channels, in place.
    void Process(std::span<float> samples);

    /// The gain now applied: 1 while the mix stays under the ceiling.
    float Gain() const { return _gain; }

private:
    /// The gain that the frame asks for, and how long it must be held.
    struct Need {
        long Frame;
        float Gain;
    };

    void TakeFrame(std::span<float> frame);
    float LowestNeed(float gain);

    int _channelCount;
    long _lookaheadFrames;
    float _attack;  ///< Share of the way to a lower gain that one frame covers.
    float _release; ///< And to a higher one.

    std::vector<float> _delayed; ///< A ring of the frames not yet given out.
    std::deque<Need> _needs; ///< In the look-ahead window: each later, and asking for more gain, than the one before.
    long _frame = 0;
    float _gain = 1;
};

} // namespace Engine
