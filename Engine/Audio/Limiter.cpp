#include "Engine/Audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace Engine {

/// A gain this near to where it is heading has arrived, so that a quiet mix comes out again bit for bit.
static constexpr float ARRIVED = 1e-6f;

Limiter::Limiter(int rate, int channelCount)
    : _channelCount(channelCount), _lookaheadFrames(std::lround(LOOKAHEAD_SECONDS * static_cast<float>(rate))),
      _release(1 - std::exp(-1 / (RELEASE_SECONDS * static_cast<float>(rate))))
{
    if (channelCount < 1)
        throw std::invalid_argument("A limiter needs at least one channel");
    if (_lookaheadFrames < 1)
        throw std::invalid_argument("A limiter cannot look ahead at " + std::to_string(rate) + " frames a second");

    const auto lookahead = static_cast<std::size_t>(_lookaheadFrames);
    _delayed.resize(lookahead * static_cast<std::size_t>(channelCount));
    _needs.resize(lookahead + 1);
    _held.assign(lookahead, 1);
    _heldSum = static_cast<double>(lookahead);
}

void Limiter::Process(std::span<float> samples)
{
    const auto width = static_cast<std::size_t>(_channelCount);
    for (std::size_t start = 0; start + width <= samples.size(); start += width)
        TakeFrame(samples.subspan(start, width));
}

void Limiter::TakeFrame(std::span<float> frame)
{
    static const float CEILING = std::pow(10.0f, CEILING_DECIBELS / 20);

    float peak = 0;
    for (const float sample : frame)
        peak = std::max(peak, std::abs(sample));
    _gain = Smoothed(LowestNeed(peak > CEILING ? CEILING / peak : 1));

    // The frame that comes out is the one that went in a look-ahead ago. The clamp only catches rounding.
    const auto slot = static_cast<std::size_t>((_frame % _lookaheadFrames) * _channelCount);
    for (std::size_t channel = 0; channel < frame.size(); ++channel) {
        const float out = std::clamp(_delayed[slot + channel] * _gain, -CEILING, CEILING);
        _delayed[slot + channel] = frame[channel];
        frame[channel] = out;
    }
    ++_frame;
}

float Limiter::LowestNeed(float gain)
{
    const auto at = [this](std::size_t index) -> Need& { return _needs[(_firstNeed + index) % _needs.size()]; };

    // The frame that has just come out no longer counts. A need for no less gain than a later one can be forgotten:
    // the later one outlasts it.
    if (_needCount > 0 && at(0).Frame < _frame - _lookaheadFrames) {
        _firstNeed = (_firstNeed + 1) % _needs.size();
        --_needCount;
    }
    while (_needCount > 0 && at(_needCount - 1).Gain >= gain)
        --_needCount;
    at(_needCount++) = {_frame, gain};
    return at(0).Gain;
}

float Limiter::Smoothed(float held)
{
    // Down at once, and back up slowly; the average then makes the fall a ramp.
    if (held < _lastHeld || held - _lastHeld < ARRIVED)
        _lastHeld = held;
    else
        _lastHeld += (held - _lastHeld) * _release;

    const auto slot = static_cast<std::size_t>(_frame % _lookaheadFrames);
    _heldSum += _lastHeld - std::exchange(_held[slot], _lastHeld);
    // Added up afresh once a look-ahead, so that rounding never builds up.
    if (slot == 0)
        _heldSum = std::accumulate(_held.begin(), _held.end(), 0.0);
    return static_cast<float>(_heldSum / static_cast<double>(_lookaheadFrames));
}

} // namespace Engine
