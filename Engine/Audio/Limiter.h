#pragma once

#include <span>
#include <vector>

namespace Engine {

/// Keeps the peaks of the whole mix under a ceiling, so that sounds that pile up never clip. It looks a few
/// milliseconds ahead and turns the gain down smoothly before a peak arrives, so that the gain has reached what the
/// peak needs by the time it comes out; then it lets it back up over a tenth of a second, which is too slow to be heard
/// as a wobble. All channels share one gain, so nothing moves sideways. The mix comes out later by the look-ahead.
///
/// Everything it keeps is allocated when it is made, so a sound card's thread can run it. Only ever touched from one
/// thread at a time.
class Limiter {
public:
    static constexpr float CEILING_DECIBELS = -2; ///< Of the samples; what lies between them rises a little above.
    static constexpr float LOOKAHEAD_SECONDS = 0.005f;
    static constexpr float RELEASE_SECONDS = 0.1f;

    /// Throws std::invalid_argument for no channels, or a rate too low for a look-ahead of one frame.
    Limiter(int rate, int channelCount);

    /// Frames of interleaved channels, in place.
    void Process(std::span<float> samples);

    /// The gain now applied: 1 while the mix stays under the ceiling.
    float Gain() const { return _gain; }

private:
    /// The gain that a frame asks for.
    struct Need {
        long Frame;
        float Gain;
    };

    void TakeFrame(std::span<float> frame);
    float LowestNeed(float gain);
    float Smoothed(float held);

    int _channelCount;
    long _lookaheadFrames;
    float _release; ///< Share of the way back up that one frame covers.

    std::vector<float> _delayed; ///< A ring of the frames not yet given out.

    /// A ring of the needs in the look-ahead window, each later, and asking for more gain, than the one before: the
    /// first is the lowest.
    std::vector<Need> _needs;
    std::size_t _firstNeed = 0;
    std::size_t _needCount = 0;

    /// A ring of the last look-ahead's held gains, whose average is the gain applied: it falls in a straight line
    /// over the look-ahead, and so has reached a peak's need by the time that peak comes out.
    std::vector<float> _held;
    double _heldSum;
    float _lastHeld = 1;

    long _frame = 0;
    float _gain = 1;
};

} // namespace Engine
