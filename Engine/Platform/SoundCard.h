#pragma once

#include "Engine/Audio/AudioOutput.h"

#include <SDL2/SDL_audio.h>

#include <memory>

namespace Engine {

/// The system's sound output, and the two-channel mix of the current world that it plays. It asks for the mix on a
/// thread of its own, as it needs it. The application owns the one there is, for its whole run.
class SoundCard final {
public:
    /// Null, after one line in the log, when there is none: without a card to play it, nothing would finish the mix.
    static std::unique_ptr<SoundCard> Open();

    SoundCard(std::unique_ptr<AudioOutput> output, bool hasStartedDrivers);
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard();

    /// After each frame: the mix follows the world's sources.
    void Update() { _output->Update(); }

    /// Holds every voice where it is, for as long as the world stands still.
    void SetPaused(bool paused);

private:
    static void Fill(void* card, Uint8* bytes, int length);

    std::unique_ptr<AudioOutput> _output;
    bool _hasStartedDrivers;
    SDL_AudioDeviceID _device = 0;
};

} // namespace Engine
