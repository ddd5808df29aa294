#include "Engine/Platform/SoundCard.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/MutedStderr.h"

#include <SDL2/SDL.h>

namespace Engine {

/// Frames that the card asks for at a time: 23 ms, short enough for a tap to be heard at once.
static constexpr Uint16 BUFFER_FRAMES = 1024;

std::unique_ptr<SoundCard> SoundCard::Open()
{
    std::unique_ptr<AudioOutput> output = AudioOutput::Open(2);
    std::unique_ptr<SoundCard> card;
    if (output) {
        const MutedStderr muted;
        card = std::make_unique<SoundCard>(std::move(output), SDL_InitSubSystem(SDL_INIT_AUDIO) == 0);
    }
    if (!card || card->_device == 0) {
        Log::Info("No sound device: playing silently");
        return nullptr;
    }
    return card;
}

SoundCard::SoundCard(std::unique_ptr<AudioOutput> output, bool hasStartedDrivers)
    : _output(std::move(output)), _hasStartedDrivers(hasStartedDrivers)
{
    if (!hasStartedDrivers)
        return;

    // SDL converts to whatever the card itself takes.
    const SDL_AudioSpec wanted{.freq = AudioOutput::RATE,
                               .format = AUDIO_F32SYS,
                               .channels = static_cast<Uint8>(_output->ChannelCount()),
                               .samples = BUFFER_FRAMES,
                               .callback = Fill,
                               .userdata = this};
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    SetPaused(false);
}

SoundCard::~SoundCard()
{
    if (_device != 0)
        SDL_CloseAudioDevice(_device);
    if (_hasStartedDrivers)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::SetPaused(bool paused)
{
    if (_device != 0)
        SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

void SoundCard::Fill(void* card, Uint8* bytes, int length)
{
    auto* samples = reinterpret_cast<float*>(bytes);
    static_cast<SoundCard*>(card)->_output->Mix({samples, static_cast<std::size_t>(length) / sizeof(float)});
}

} // namespace Engine
