#include "Engine/Audio/AudioOutput.h"

#include "Engine/Audio/Voice.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MutedStderr.h"
#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/World.h"

#include <functional>
#include <list>

namespace Engine {

struct AudioOutput::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> Handle{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> Context{nullptr, alcDestroyContext};
    ClipBuffers Buffers;
    std::list<Voice> Voices;
};

/// Takes the device over. Null when there is none, or it cannot mix as asked.
static std::unique_ptr<AudioOutput> Open(ALCdevice* handle, std::vector<ALCint> attributes)
{
    if (!handle)
        return nullptr;

    // Nothing is placed in space, so headphones get the plain mix too.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});

    auto device = std::make_unique<AudioOutput::Device>();
    device->Handle.reset(handle);
    device->Context.reset(alcCreateContext(handle, attributes.data()));
    if (!device->Context || !alcMakeContextCurrent(device->Context.get()))
        return nullptr;
    return std::make_unique<AudioOutput>(std::move(device));
}

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice()
{
    std::unique_ptr<AudioOutput> output;
    {
        const MutedStderr muted;
        output = Open(alcOpenDevice(nullptr), {});
    }
    if (!output)
        Log::Info("No sound device: playing silently");
    return output;
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback()
{
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, LOOPBACK_RATE, ALC_FORMAT_CHANNELS_SOFT,
                                                     ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Update()
{
    std::list<Voice>& voices = _device->Voices;
    for (Voice& voice : voices)
        voice.Update();
    voices.remove_if(std::mem_fn(&Voice::IsFinished));

    for (const AudioSource* source : World::Get<ComponentSet<AudioSource>>().Members()) {
        const auto servesSource = [source](const Voice& voice) { return voice.Serves(source->CurrentPlayback()); };
        if (source->IsPlaying() && std::ranges::none_of(voices, servesSource))
            voices.emplace_back(*source, _device->Buffers);
    }
}

std::vector<float> AudioOutput::Mix(int sampleCount)
{
    std::vector<float> samples(sampleCount);
    alcRenderSamplesSOFT(_device->Handle.get(), samples.data(), sampleCount);
    return samples;
}

void AudioOutput::SetPaused(bool paused)
{
    if (paused)
        alcDevicePauseSOFT(_device->Handle.get());
    else
        alcDeviceResumeSOFT(_device->Handle.get());
}

} // namespace Engine
