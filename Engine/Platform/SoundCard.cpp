#include "Engine/Platform/SoundCard.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/MutedStderr.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// Frames that the device asks for at a time, and that the mix keeps ready ahead of it: together 23 ms at 44.1 kHz,
/// short enough for a tap to be heard at once. The device never waits for the mix, so what it has ready must last
/// while the mixing thread sleeps or waits for OpenAL.
constexpr Uint16 BUFFER_FRAMES = 512;
constexpr std::size_t AHEAD_FRAMES = 512;

/// Frames that the mixing thread makes at a time: two to each of the device's buffers, so that the ring fills again
/// soon after the device has taken from it.
constexpr std::size_t BLOCK_FRAMES = 256;

/// How long the mixing thread sleeps when the ring is full: short beside what the ring holds.
constexpr Uint32 MIXING_NAP_MILLISECONDS = 1;

/// Long enough for a sound cut off in mid-wave not to tick, short enough to feel instant.
constexpr float FADE_SECONDS = 0.008f;

/// How long a pause waits for the fade to be heard: a few of the device's buffers, in case it runs late.
constexpr Uint32 LONGEST_FADE_WAIT_MILLISECONDS = 200;

} // namespace

std::unique_ptr<SoundCard> SoundCard::Open()
{
    std::unique_ptr<SoundCard> card;
    {
        const MutedStderr muted;
        // From here on, the card's end stops the drivers.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            card.reset(new SoundCard);
    }
    if (card && card->OpenDevice())
        return card;

    Log::Info("No sound device: playing silently");
    return nullptr;
}

SoundCard::SoundCard() : _ahead(2 * AHEAD_FRAMES), _block(2 * BLOCK_FRAMES) {}

SoundCard::~SoundCard()
{
    if (_device != 0)
        SDL_CloseAudioDevice(_device);
    if (_mixing.joinable()) {
        _mixing.request_stop();
        _mixing.join();
    }
    if (const int underruns = _ahead.Underruns(); underruns > 0)
        Log::Info("The sound ran short {} times", underruns);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundCard::OpenDevice()
{
    // The first device sets the rate of the mix. A later one is asked for the same, and SDL converts if it must.
    const SDL_AudioSpec wanted{.freq = _output ? _output->Rate() : AudioOutput::RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BUFFER_FRAMES,
                               .callback = Fill,
                               .userdata = this};
    SDL_AudioSpec obtained{};
    const MutedStderr muted;
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, _output ? 0 : SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (_device == 0)
        return false;

    if (!_output && !StartMixing(obtained.freq)) {
        SDL_CloseAudioDevice(std::exchange(_device, 0));
        return false;
    }
    SDL_PauseAudioDevice(_device, _isPaused ? 1 : 0);
    return true;
}

bool SoundCard::StartMixing(int rate)
{
    _output = AudioOutput::Open(2, rate);
    if (!_output)
        return false;

    // Ready before the device first asks, so that it starts with no underrun.
    KeepAhead();
    _mixing = std::jthread([this](const std::stop_token& stop) {
        // As urgent as the device's own thread, which SDL raises so: else drawing, on every core, can hold it back
        // for longer than the ring lasts.
        SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
        for (; !stop.stop_requested(); SDL_Delay(MIXING_NAP_MILLISECONDS))
            KeepAhead();
    });
    return true;
}

void SoundCard::KeepAhead()
{
    // A device that is paused, or gone, takes nothing: the ring stays full, and every voice holds where it is.
    while (_ahead.Room() >= _block.size()) {
        _output->Mix(_block);
        // Nothing else writes, so the room is still there.
        (void)_ahead.Write(_block);
    }
}

void SoundCard::SetPaused(bool paused)
{
    _isPaused = paused;
    _isHeard = !paused;
    if (_device == 0)
        return;

    if (paused) {
        const Uint32 start = SDL_GetTicks();
        while (!_isSilent && SDL_GetTicks() - start < LONGEST_FADE_WAIT_MILLISECONDS)
            SDL_Delay(1);
    }
    SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

void SoundCard::Follow(const SDL_AudioDeviceEvent& event)
{
    if (event.iscapture != 0)
        return;

    if (event.type == SDL_AUDIODEVICEREMOVED && event.which == _device) {
        Log::Info("The sound device is gone: looking for another");
        SDL_CloseAudioDevice(std::exchange(_device, 0));
        // Its thread has ended, so the next one starts from silence.
        _isSilent = true;
        _fadeGain = 0;
    }
    if (_device == 0 && (event.type == SDL_AUDIODEVICEREMOVED || event.type == SDL_AUDIODEVICEADDED) && OpenDevice())
        Log::Info("Playing on the default sound device");
}

void SoundCard::Fill(void* card, Uint8* bytes, int length)
{
    const std::span samples(reinterpret_cast<float*>(bytes), static_cast<std::size_t>(length) / sizeof(float));
    auto& self = *static_cast<SoundCard*>(card);
    if (self._isSilent && !self._isHeard) {
        // What the ring holds waits for the resumption.
        std::ranges::fill(samples, 0.0f);
        return;
    }
    self._ahead.Read(samples);
    self.Fade(samples);
}

void SoundCard::Fade(std::span<float> samples)
{
    const float target = _isHeard ? 1 : 0;
    if (_fadeGain == target)
        return;

    const float step = 1 / (FADE_SECONDS * static_cast<float>(_output->Rate()));
    for (std::size_t frame = 0; frame + 1 < samples.size(); frame += 2) {
        _fadeGain = target > _fadeGain ? std::min(_fadeGain + step, target) : std::max(_fadeGain - step, target);
        samples[frame] *= _fadeGain;
        samples[frame + 1] *= _fadeGain;
    }
    _isSilent = _fadeGain == 0;
}

} // namespace Engine
