#pragma once

#include <memory>
#include <vector>

namespace Engine {

/// Makes the current world's audio sources heard, through OpenAL. The application owns the one there is, for its whole
/// run.
class AudioOutput {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    /// The system's sound device. Null, after one line in the log, when there is none.
    static std::unique_ptr<AudioOutput> OpenDevice();

    /// A device that mixes into memory, for measuring.
    static std::unique_ptr<AudioOutput> OpenLoopback();

    ~AudioOutput();

    /// After each frame: starts, stops, feeds and adjusts the voices to match the sources.
    void Update();

    /// A loopback device's next samples, mono, -1 to 1.
    std::vector<float> Mix(int sampleCount);

    /// Holds every voice where it is, for as long as the world stands still.
    void SetPaused(bool paused);

    struct Device;

    /// For the two functions that open one.
    explicit AudioOutput(std::unique_ptr<Device> device);

private:
    std::unique_ptr<Device> _device;
};

} // namespace Engine
