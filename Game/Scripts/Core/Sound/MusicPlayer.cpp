/*
 * Plays the songs one after another for as long as the component is enabled. A single coroutine
 * runs the cycle: it plays a song, stops it, moves the index on and then waits out the pause. Both
 * waits listen to a cancellation token, so cancelling the current source cuts short whichever wait
 * is running. The volume fades run beside the coroutine as a tween sequence.
 */
#include "Game/Scripts/Core/Sound/MusicPlayer.h"

#include "Game/Scripts/Common/Extensions/IEnumerableExtensions.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Type.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"

namespace Game::Scripts::Core::Sound {

using namespace Engine;

static const Registration<MusicPlayer> REGISTRATION;

void MusicPlayer::Describe(Type<MusicPlayer>& type)
{
    type.Field("audioSources", &MusicPlayer::_audioSources)
        .Field("delayBetweenPlaybacks", &MusicPlayer::_delayBetweenPlaybacks)
        .Field("fadeInConfiguration", &MusicPlayer::_fadeInConfiguration)
        .Field("fadeOutConfiguration", &MusicPlayer::_fadeOutConfiguration)
        .Method("PlayNext", &MusicPlayer::PlayNext);
}

void MusicPlayer::OnCreate()
{
    Instance = this;
    for (const auto& source : _audioSources)
        source->Stop();

    // The order is drawn here once. An empty list must not start the loop, which indexes the list
    // and takes a remainder by its size.
    _orderedSource = Common::Extensions::Shuffle(_audioSources).ToVector();
    if (!_orderedSource.empty())
        PlayForever().Forget();
}

void MusicPlayer::OnDestroy()
{
    // Disabling comes before cancelling, because the loop woken by the cancellation checks
    // IsEnabled to decide whether to stop or go on to the next song.
    SetEnabled(false);
    _tokenSource.Cancel();
}

void MusicPlayer::PlayNext()
{
    _tokenSource.Cancel();
}

Task<> MusicPlayer::PlayForever()
{
    while (IsEnabled()) {
        RenewToken();
        _currentPlayTask = PlaySingleEntry(_currentToken);
        if (!co_await _currentPlayTask)
            Log::Info("Playback of current music is interrupted");
        if (!IsEnabled()) {
            Log::Info("Music Player is disabled");
            co_return;
        }

        // The pause needs a token of its own: after a skipped song the old one is already
        // cancelled and would end the pause at once.
        RenewToken();
        OnMusicComplete();
        if (!co_await RealTimeDelay(_delayBetweenPlaybacks, _currentToken))
            Log::Info("Transition between songs was interrupted");
    }
}

Task<bool> MusicPlayer::PlaySingleEntry(CancellationToken token)
{
    AudioSource& song = *_orderedSource[_currentIndex];
    if (!song.Clip())
        throw std::logic_error("A song of the music player has no clip");

    StartFades(song);
    song.Play();
    // The end of the song is timed by the clip's length in real time, not read from the source.
    co_return co_await RealTimeDelay(song.Clip()->Length(), token);
}

void MusicPlayer::StartFades(AudioSource& song)
{
    const float length = song.Clip()->Length();
    const float bothFades = _fadeInConfiguration.Duration + _fadeOutConfiguration.Duration;
    // Fades longer than the song together are shrunk in proportion. With fades of 2 and 4 seconds
    // and a 3 second song, squeeze is 0.5, so they take 1 and 2 seconds with no interval between
    // them.
    const float squeeze = bothFades > length ? length / bothFades : 1;
    const auto fade = [&](float from, float to, const Juice::SmoothingConfiguration& smoothing) {
        return Tweens::Value(song, from, to, smoothing.Duration * squeeze,
                             std::bind_front(&AudioSource::SetVolume, &song))
            .Eased(smoothing.Ease);
    };

    song.SetVolume(0);
    // A skipped song leaves its sequence unfinished, and that would go on setting a volume, even
    // this song's if it is the only one.
    _playbackSq.Kill();
    _playbackSq = Sequence(*this)
                      .Append(fade(0, 1, _fadeInConfiguration))
                      .AppendInterval(std::max(length - bothFades, 0.0f))
                      .Append(fade(1, 0, _fadeOutConfiguration));
}

void MusicPlayer::OnMusicComplete()
{
    _orderedSource[_currentIndex]->Stop();
    // Wraps to the first song after the last: with three songs, index 2 is followed by 0.
    _currentIndex = (_currentIndex + 1) % _orderedSource.size();
}

void MusicPlayer::RenewToken()
{
    _tokenSource = {};
    _currentToken = _tokenSource.Token();
}

} // namespace Game::Scripts::Core::Sound
