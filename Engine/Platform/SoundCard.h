#pragma once

#include "Engine/Audio/AudioOutput.h"

#include <SDL2/SDL_audio.h>
#include <SDL2/SDL_events.h>

#include <atomic>
#include <memory>

namespace Engine {

/// The system's sound output, and the two-channel mix of the current world that it plays, made at the rate that the
/// device takes. It asks for the mix on a thread of its own, as it needs it. That thread allocates nothing and takes no
/// lock of ours; OpenAL's mixing takes its device's own, which the main thread holds only while it starts or stops a
/// voice. The application owns the one there is, for its whole run.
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
    SoundCard() = default;

    bool OpenDevice();
    static void Fill(void* card, Uint8* bytes, int length);
    void Fade(std::span<float> samples);

    std::unique_ptr<AudioOutput> _output;
    SDL_AudioDeviceID _device = 0;
    bool _isPaused = false;

    std::atomic<bool> _isHeard = true;  ///< Set by the main thread: whether the mix fades in or out.
    std::atomic<bool> _isSilent = true; ///< Set by the device's thread once it has faded out.
    float _fadeGain = 0;                ///< Only the device's thread touches it.
};

} // namespace Engine
