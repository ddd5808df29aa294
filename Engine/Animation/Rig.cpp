/*
 * Binds the tracks of a set of clips to properties below a root object, and mixes their values
 * before writing them. Tracks for the same property share a channel. For each pose, Sample adds up
 * the clips of a layer, CloseLayer lays the result over earlier layers, and Write applies fades
 * and sets the properties.
 */
#include "Engine/Animation/Rig.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// By "path:Type". Without a type it is the transform, and without a path the root.
Object* FindTarget(SceneObject& root, std::string_view target)
{
    const std::size_t colon = target.find(':');
    const std::string_view path = target.substr(0, colon);
    SceneObject* object = path.empty() ? &root : root.FindChild(path);
    if (!object)
        return nullptr;

    return Detail::FindByTypeName(*object, colon == target.npos ? TypeName<Transform>() : target.substr(colon + 1));
}

/// The rest of the clip still plays.
void Report(const Node& where, std::string_view mistake)
{
    Log::Guard([&] { where.Fail(mistake); });
}

} // namespace

Rig::Rig(SceneObject& root, std::span<const AssetRef<AnimationClip>> clips) : _root(root)
{
    for (const auto& clip : clips) {
        std::vector<std::size_t>& channels = _clips.emplace_back(clip).Channels;
        for (const AnimationTrack& track : clip->Tracks())
            channels.push_back(Bind(track));
    }
}

void Rig::Sample(const AnimationClip& clip, float fraction, float share)
{
    const float time = fraction * clip.Length();
    const AnimationTrack* track = clip.Tracks().data();
    // The channels were bound in the order of the tracks, so both lists are walked in step.
    for (const std::size_t index : ChannelsOf(clip)) {
        Channel& channel = _channels[index];
        channel.LayerSum += (track++)->ValueAt(time) * share;
        channel.LayerShare += share;
    }
}

void Rig::CloseLayer(float weight)
{
    for (Channel& channel : _channels) {
        if (channel.LayerShare == 0)
            continue;
        // Divides by the shares that were really added. Values 10 and 20 with shares 0.25 and 0.75
        // give 17.5, but 10 alone with share 0.25 gives 2.5 / 0.25 = 10. The exchange empties both
        // sums for the next layer.
        const Vec4 value = std::exchange(channel.LayerSum, Vec4(0)) / std::exchange(channel.LayerShare, 0.0f);
        channel.Posed = channel.Posed && weight < 1 ? Lerp(*channel.Posed, value, weight) : value;
    }
}

void Rig::Write(float seconds)
{
    for (Channel& channel : _channels) {
        // Counted before the test below, so a fade's time also runs while no clip poses the
        // channel.
        channel.FadeElapsed += seconds;
        if (!channel.Posed)
            continue;

        Vec4 value = *std::exchange(channel.Posed, std::nullopt);
        if (channel.FadeElapsed < channel.FadeSeconds)
            value = Lerp(channel.FadeFrom, value, channel.FadeElapsed / channel.FadeSeconds);
        // Keeps the value after fading, so a new fade that interrupts this one starts from what
        // was last written.
        channel.Written = value;
        if (channel.Target)
            channel.Set(value);
    }
}

void Rig::Fade(const AnimationClip& clip, float seconds)
{
    for (const std::size_t index : ChannelsOf(clip)) {
        Channel& channel = _channels[index];
        // A bool cannot glide, and a channel that was never written has nothing to glide from.
        // Both get a fade of 0 seconds, which Write passes over.
        const bool canGlide = channel.Written && !channel.FirstTrack->Keys.front().IsSwitch;
        channel.FadeFrom = channel.Written.value_or(Vec4(0));
        channel.FadeSeconds = canGlide ? seconds : 0;
        channel.FadeElapsed = 0;
    }
}

void Rig::Call(const AnimationEvent& event)
{
    const std::string& method = event.Method;
    // By index, because a handler may add components.
    bool isHandled = false;
    for (std::size_t index = 0; index < _root.Components().size(); ++index)
        isHandled |= CallByName(*_root.Components()[index], method);
    // Each missing method is reported once per rig, not each time its event comes round.
    if (!isHandled && std::ranges::count(_missingMethods, method) == 0) {
        _missingMethods.push_back(method);
        Report(event.WrittenAt, fmt::format("expected a method '{}' on '{}', which has none", method, _root.Name()));
    }
}

const std::vector<std::size_t>& Rig::ChannelsOf(const AnimationClip& clip) const
{
    // The clip must be one that the rig was made with, since the result of the search is used
    // unchecked.
    return std::ranges::find(_clips, &clip, [](const BoundClip& bound) { return bound.Clip.get(); })->Channels;
}

std::size_t Rig::Bind(const AnimationTrack& track)
{
    Object* target = FindTarget(_root, track.Target);
    for (std::size_t index = 0; index < _channels.size(); ++index) {
        const Channel& channel = _channels[index];
        // Targets match by their text or by the object found, so "Leaf" and "Leaf:Transform" share
        // a channel.
        const bool isSameTarget = channel.FirstTrack->Target == track.Target || (target && channel.Target == target);
        if (isSameTarget && channel.FirstTrack->Field == track.Field)
            return index;
    }

    PropertyWriter set = target ? FindPropertyWriter(*target, track.Field) : nullptr;
    if (!set) {
        Report(track.WrittenAt, fmt::format("expected a property '{}' of '{}' from '{}', which has none", track.Field,
                                            track.Target, _root.Name()));
        // The channel is still added, to keep the indices in step with the tracks, but Write sets
        // nothing through it.
        target = nullptr;
    }
    _channels.push_back({.FirstTrack = &track, .Target = target, .Set = std::move(set)});
    return _channels.size() - 1;
}

} // namespace Engine
