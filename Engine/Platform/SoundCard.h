#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/SampleRing.h"

#include <SDL2/SDL_audio.h>
#include <SDL2/SDL_events.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace Engine {

/// The system's sound output, and the two-channel mix of the current world that it plays, made at the rate that the
/// device takes. A thread of its own makes the mix in short blocks and keeps a ring of them a little ahead of the
/// device; the device's thread only copies from that ring, and fades, so it neither allocates, locks nor waits. The
/// mixing may wait for OpenAL's lock, which the main thread holds while it starts or stops a voice, without being
/// heard. The application owns the one there is, for its whole run.
class SoundCard final {
public:
    /// Null, after one line in the log, when there is none: without a card to play it, nothing would finish the mix.
    static std::unique_ptr<SoundCard> Open();

    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard();

    /// After each frame: the mix follows the world's sources.
    void Update() { _output->Update(); }

    /// Fades out over a few milliseconds, then holds every voice where it is, for as long as the world stands still;
    /// fades back in when it goes on. Waits for the fade, a buffer or two at most.
    void SetPaused(bool paused);

    /// When a device of the system comes or goes. Losing its own, the card goes on, where it was, on the system's
    /// default device: at once if there is one, or else when one comes.
    void Follow(const SDL_AudioDeviceEvent& event);

    /// Whether a device is open, and at what rate the mix is made.
    bool IsPlaying() const { return _device != 0; }
    int Rate() const { return _output->Rate(); }

private:
    SoundCard();

    bool OpenDevice();
    bool StartMixing(int rate);
    void KeepAhead();
    static void Fill(void* card, Uint8* bytes, int length);
    void Fade(std::span<float> samples);

    std::unique_ptr<AudioOutput> _output;
    SampleRing _ahead;         ///< Written by the mixing thread, read by the device's.
    std::vector<float> _block; ///< Only the mixing thread touches it.
    SDL_AudioDeviceID _device = 0;
    bool _isPaused = false;

    std::atomic<bool> _isHeard = true;  ///< Set by the main thread: whether the mix fades in or out.
    std::atomic<bool> _isSilent = true; ///< Set by the device's thread once it has faded out.
    float _fadeGain = 0;                ///< Only the device's thread touches it.

    std::jthread _mixing; ///< Runs from the first device's opening to the card's end.
};

} // namespace Engine
