#pragma once

#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// Mixes the current world's audio sources, through OpenAL, into samples that a sound card or a test takes, and keeps
/// the peaks of that mix under a Limiter's ceiling. The application owns the one there is, for its whole run.
class AudioOutput {
public:
    static constexpr int RATE = 44100; ///< Frames a second, unless a sound card takes another rate.

    /// One channel, or two as loudspeakers get them, at the rate that whatever plays it takes. Null when OpenAL cannot
    /// mix so.
    static std::unique_ptr<AudioOutput> Open(int channelCount, int rate = RATE);

    ~AudioOutput();

    /// After each frame: starts, stops, feeds and adjusts the voices to match the sources.
    void Update();

    /// The next frames, -1 to 1; with two channels, left and right take turns. A sound card's thread may call it while
    /// the main thread updates.
    void Mix(std::span<float> samples);
    std::vector<float> Mix(int frameCount);

    int ChannelCount() const;
    int Rate() const;

    struct Device;

    /// For Open.
    explicit AudioOutput(std::unique_ptr<Device> device);

private:
    std::unique_ptr<Device> _device;
};

} // namespace Engine
