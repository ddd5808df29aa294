#include "Engine/Audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

/// How many time constants of the gain's fall fit into the look-ahead: it comes within e^-5 of where it must be.
static constexpr float ATTACK_STEPS = 5;

Limiter::Limiter(int rate, int channelCount)
    : _channelCount(channelCount), _lookaheadFrames(std::lround(LOOKAHEAD_SECONDS * static_cast<float>(rate))),
      _attack(1 - std::exp(-ATTACK_STEPS / static_cast<float>(_lookaheadFrames))),
      _release(1 - std::exp(-1 / (RELEASE_SECONDS * static_cast<float>(rate)))),
      _delayed(static_cast<std::size_t>(_lookaheadFrames * channelCount))
{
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
    const float target = LowestNeed(peak > CEILING ? CEILING / peak : 1);
    _gain += (target - _gain) * (target < _gain ? _attack : _release);

    // The frame that comes out is the one that went in a look-ahead ago. What the smooth fall has not quite caught is
    // cut off at the ceiling.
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
    // A frame that asks for no more gain than a later one can be forgotten: the later one outlasts it.
    while (!_needs.empty() && _needs.back().Gain >= gain)
        _needs.pop_back();
    _needs.push_back({_frame, gain});
    while (_needs.front().Frame < _frame - _lookaheadFrames)
        _needs.pop_front();
    return _needs.front().Gain;
}

} // namespace Engine
