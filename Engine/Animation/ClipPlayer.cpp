/*
 * Runs one clip through a playhead and a rig: each advance moves the head, writes the pose and
 * then raises events.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Type.h"

namespace Engine {

static const Registration<ClipPlayer> REGISTRATION;

void ClipPlayer::Describe(Type<ClipPlayer>& type)
{
    type.Field("clip", &ClipPlayer::_clip).Field("playOnEnable", &ClipPlayer::_playOnEnable);
}

void ClipPlayer::Play()
{
    if (!_clip) {
        Log::Error("{} has no clip to play", Owner().Name());
        return;
    }
    _isPlaying = Owner().IsActiveInHierarchy();
    _head.Restart();
    RequestPose();
}

void ClipPlayer::OnEnable()
{
    AnimationPlayer::OnEnable();
    if (_playOnEnable)
        Play();
}

void ClipPlayer::OnDisable()
{
    AnimationPlayer::OnDisable();
    _isPlaying = false;
    _head.Restart();
}

void ClipPlayer::Advance(float seconds)
{
    if (!_isPlaying)
        return;
    if (!_rig)
        _rig.emplace(Owner(), std::span(&_clip, 1));

    _head.Advance(seconds, _clip->Length(), _clip->Loops());
    _rig->Sample(*_clip, _head.Fraction(), 1);
    _rig->CloseLayer(1);
    _rig->Write(seconds);
    // Writing may deactivate the object through an animated `active`, and OnDisable then stops the
    // clip, so its events must not follow.
    if (_isPlaying)
        _head.RaiseEvents(*_clip, *_rig);
    // Checked after the events, so a handler that calls Play keeps the clip running from its
    // beginning.
    if (_head.HasEnded())
        _isPlaying = false;
}

} // namespace Engine
