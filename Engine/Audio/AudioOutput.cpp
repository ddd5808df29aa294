/*
 * Keeps one voice for each playback of the world's sources and renders them through an OpenAL
 * loopback device, which produces samples only when asked. Update matches the voices to the
 * sources, and Mix pulls the next frames and passes them through the limiter. Both work on the one
 * Device that Open sets up.
 */
#include "Engine/Audio/AudioOutput.h"

#include "Engine/Audio/Limiter.h"
#include "Engine/Audio/Voice.h"
#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/World.h"

#include <functional>
#include <list>
#include <stdexcept>

namespace Engine {

// The order of the members matters: they are destroyed from the last to the first, so the voices
// go before the buffers, and both before the context and the device they belong to.
struct AudioOutput::Device {
    Device(int channelCount, int rate) : ChannelCount(channelCount), Rate(rate), Peaks(rate, channelCount) {}

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> Handle{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> Context{nullptr, alcDestroyContext};
    int ChannelCount;
    int Rate;
    ClipBuffers Buffers;
    std::list<Voice> Voices;
    Limiter Peaks; ///< Only the mixing thread touches it.
};

std::unique_ptr<AudioOutput> AudioOutput::Open(int channelCount, int rate)
{
    if (channelCount != 1 && channelCount != 2)
        throw std::invalid_argument("An audio output has one channel or two");

    auto device = std::make_unique<Device>(channelCount, rate);
    device->Handle.reset(alcLoopbackOpenDeviceSOFT(nullptr));
    if (!device->Handle)
        return nullptr;

    // Nothing is placed in space, so headphones get the plain mix too. No sound is sent to an effect: every voice's
    // room for sends would be most of a megabyte in all.
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 rate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 channelCount == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0,
                                 0};
    device->Context.reset(alcCreateContext(device->Handle.get(), attributes));
    // The context must be current before any voice or buffer makes an OpenAL call. On failure the
    // local device closes whatever was opened.
    if (!device->Context || !alcMakeContextCurrent(device->Context.get()))
        return nullptr;
    return std::make_unique<AudioOutput>(std::move(device));
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {}

// Defined here, where Device is a complete type, as the unique_ptr needs to delete it.
AudioOutput::~AudioOutput() = default;

void AudioOutput::Update()
{
    std::list<Voice>& voices = _device->Voices;
    for (Voice& voice : voices)
        voice.Update();
    // Finished voices go before new ones are made.
    voices.remove_if(std::mem_fn(&Voice::IsFinished));

    for (const AudioSource* source : World::Get<ComponentSet<AudioSource>>().Members()) {
        // Matches the playback, not the source: a source that plays again has a new playback,
        // which no old voice serves, and so gets a voice of its own.
        const auto servesSource = [source](const Voice& voice) { return voice.Serves(source->CurrentPlayback()); };
        // A playback outlasts its clip, so IsPlaying keeps one that is over from getting a new
        // voice.
        if (source->IsPlaying() && std::ranges::none_of(voices, servesSource))
            voices.emplace_back(*source, _device->Buffers);
    }
}

void AudioOutput::Mix(std::span<float> samples)
{
    // OpenAL counts frames, not samples: 512 floats in stereo are 256 frames.
    alcRenderSamplesSOFT(_device->Handle.get(), samples.data(),
                         static_cast<ALCsizei>(samples.size() / static_cast<std::size_t>(_device->ChannelCount)));
    _device->Peaks.Process(samples);
}

std::vector<float> AudioOutput::Mix(int frameCount)
{
    std::vector<float> samples(static_cast<std::size_t>(frameCount * _device->ChannelCount));
    Mix(samples);
    return samples;
}

int AudioOutput::ChannelCount() const
{
    return _device->ChannelCount;
}

int AudioOutput::Rate() const
{
    return _device->Rate;
}

} // namespace Engine
