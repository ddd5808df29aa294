/*
 * Exercises sound playback: how many copies of a clip may run, how ambience and mixer follow the
 * game's state, and how the music player moves through its songs. The tests run the world past a
 * clip's length to let it end. Whether a clip was let through is read from the log, while the
 * AudioSource components show what is playing now.
 */
#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Core/Sound/MusicPlayer.h"
#include "Game/Scripts/Core/Sound/PlayRandomSound.h"
#include "Game/Scripts/Core/StaticPrefs.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <set>

namespace Tests {
namespace {

using namespace Engine;
using namespace Game::Scripts::Core;
using namespace Game::Scripts::Core::Sound;

class AudioManagerTest : public WorldTest {
protected:
    /// Plays a clip, and tells whether it was let through.
    bool Play(const std::string& name, SceneObject& on)
    {
        // Only the growth of the count matters, because earlier plays of the same clip stay in the
        // log.
        const int before = CountLogged("Play " + name);
        _audio.Play(on, Assets::Load<AudioClip>("Sounds/Clips/" + name), nullptr);
        return CountLogged("Play " + name) > before;
    }

    // The extra 0.1 leaves time for the ended sound to be noticed and cleared away.
    void WaitOut(const std::string& name) { Run(Assets::Load<AudioClip>("Sounds/Clips/" + name)->Length() + 0.1); }

    SceneObject& _root = Spawn(R"(
components:
  SavedStateManager: {}
  AudioManager:
    masterMixer: Sounds/Mixer/Mixer
    audioClipLimits: [{audioClip: Sounds/Clips/Coins, limit: 2}, {audioClip: Sounds/Clips/Cover, limit: 1}]
    snapshots: [{type: Menu, snapshot: Sounds/Mixer/Menu}]
    sources: [Market]
children:
  Market: {components: {AudioSource: {clip: Sounds/Ambience/Market, loop: true}}}
)");
    // Taken from _root, which therefore has to be declared before it.
    AudioManager& _audio = _root.Get<AudioManager>();
    SceneObject& _speaker = SceneObject::Create("Speaker");
};

TEST_F(AudioManagerTest, LimitsTheCopiesOfAClipAndClearsThemAway)
{
    EXPECT_TRUE(Play("Coins", _speaker));
    EXPECT_TRUE(Play("Coins", _speaker));
    EXPECT_FALSE(Play("Coins", _speaker));
    EXPECT_EQ(_speaker.FindAllInTree<AudioSource>().size(), 2U);
    EXPECT_TRUE(_speaker.Get<AudioSource>().IsPlaying());

    WaitOut("Coins");
    // The source component goes once its sounds are over, and that frees places under the limit of
    // 2.
    EXPECT_EQ(_speaker.Find<AudioSource>(), nullptr);
    EXPECT_TRUE(Play("Coins", _speaker));
}

TEST_F(AudioManagerTest, ALimitOfNoneStillLetsTheVeryFirstCopyThrough)
{
    // Victory is not in the limits list and the fixture sets no default, so the first copy is let
    // through and a later one is refused even though nothing plays any more.
    EXPECT_TRUE(Play("Victory", _speaker));
    WaitOut("Victory");
    EXPECT_FALSE(Play("Victory", _speaker));
}

TEST_F(AudioManagerTest, ASoundWhoseObjectIsDestroyedGivesItsCountBack)
{
    ASSERT_TRUE(Play("Cover", _speaker));
    // The source dies with its object before the clip ends. Were its count not given back, the
    // limit of 1 would keep blocking Cover.
    _speaker.Destroy();
    WaitOut("Cover");
    EXPECT_TRUE(Play("Cover", _root));
}

TEST_F(AudioManagerTest, PlaysFromProfilesAndListsAndNothingFromEmptyOnes)
{
    _audio.Play(_speaker, nullptr);
    _audio.Play(_speaker, std::make_shared<SoundProfile>());
    _speaker.Add<PlayRandomSound>().PlayRandom();
    EXPECT_EQ(_speaker.Find<AudioSource>(), nullptr);

    _audio.Play(_speaker, Assets::Load<SoundProfile>("Sounds/Profiles/Victory"));
    Spawn("components: {PlayRandomSound: {audioClips: [Sounds/Clips/Defeat]}}").Get<PlayRandomSound>().PlayRandom();
    EXPECT_EQ(CountLogged("Play Victory"), 1);
    EXPECT_EQ(CountLogged("Play Defeat"), 1);
}

TEST_F(AudioManagerTest, TheAmbienceWaitsForLoadingAndFollowsTheSoundSwitch)
{
    const auto& market = _root.FindChild("Market")->Get<AudioSource>();
    const auto mixer = Assets::Load<AudioMixer>("Sounds/Mixer/Mixer");
    SavedStateManager::Instance->SetSoundEnabled(false);
    Step(3);
    EXPECT_FALSE(market.IsPlaying());
    EXPECT_TRUE(market.IsMuted());
    EXPECT_EQ(mixer->Parameter("masterVolume"), -80);

    StaticPrefs::SetLoadingComplete(true);
    Step();
    // No step follows before the checks, so the switch has to take effect at once and not on the
    // next update.
    SavedStateManager::Instance->SetSoundEnabled(true);
    EXPECT_TRUE(market.IsPlaying());
    EXPECT_FALSE(market.IsMuted());
    EXPECT_EQ(mixer->Parameter("masterVolume"), 0);
}

TEST_F(AudioManagerTest, ResumingAsksForTheDefaultSnapshotOnlyFromTheMenu)
{
    // This manager has no default snapshot, so asking for it shows as an error.
    EXPECT_NO_THROW(_audio.SetState(AudioMixerSnapshotType::Resume));
    _audio.SetState(AudioMixerSnapshotType::Menu);
    EXPECT_THROW(_audio.SetState(AudioMixerSnapshotType::Resume), std::logic_error);
    EXPECT_NO_THROW(_audio.Resume());
}

class MusicPlayerTest : public WorldTest {
protected:
    /// Short clips stand in for songs.
    void SpawnPlayer(const std::string& fadeInSeconds, const std::string& fadeOutSeconds)
    {
        _player = Spawn(R"(
children:
  A: {components: {AudioSource: {clip: Sounds/Clips/Victory}}}
  B: {components: {AudioSource: {clip: Sounds/Clips/Defeat}}}
  C: {components: {AudioSource: {clip: Sounds/Clips/Confetti}}}
components:
  MusicPlayer:
    audioSources: [A, B, C]
    delayBetweenPlaybacks: 1
    fadeInConfiguration: {ease: Linear, duration: )" +
                        fadeInSeconds + R"(}
    fadeOutConfiguration: {ease: Linear, duration: )" +
                        fadeOutSeconds + "}");
    }

    // Gives the first source that plays, or null in the pause between two songs.
    AudioSource* Song() const
    {
        const auto songs = _player->FindAllInTree<AudioSource>();
        const auto playing = std::ranges::find_if(songs, &AudioSource::IsPlaying);
        return playing == songs.end() ? nullptr : *playing;
    }

    Ref<SceneObject> _player;
};

TEST_F(MusicPlayerTest, RepeatsOneOrderOfAllItsSongs)
{
    SpawnPlayer("0.1", "0.1");
    std::vector<AudioSource*> heard;
    for (int song = 0; song < 6; ++song) {
        ASSERT_TRUE(RunUntil([&] { return Song() != nullptr; }));
        heard.push_back(Song());
        ASSERT_TRUE(RunUntil([&] { return Song() == nullptr; }));
    }
    // Six plays hold three different songs, and the second three match the first, so one order is
    // kept from round to round.
    EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), 3U);
    EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + 3, heard.begin() + 3));
}

TEST_F(MusicPlayerTest, PlayNextCutsTheSongAndThenThePause)
{
    SpawnPlayer("0.1", "0.1");
    const AudioSource* first = Song();
    ASSERT_NE(first, nullptr);

    MusicPlayer::Instance->PlayNext();
    // Half a second covers the fade of 0.1 and ends within the pause of 1, so the silence here is
    // the pause.
    Run(0.5);
    EXPECT_EQ(Song(), nullptr);
    EXPECT_EQ(CountLogged("Playback of current music is interrupted"), 1);

    // This second call cuts the pause, and one step is enough for the next song to start.
    MusicPlayer::Instance->PlayNext();
    Step();
    EXPECT_NE(Song(), nullptr);
    EXPECT_NE(Song(), first);
    EXPECT_EQ(CountLogged("Transition between songs was interrupted"), 1);

    _player->Destroy();
    Step(2);
    EXPECT_EQ(CountLogged("Music Player is disabled"), 1);
}

TEST_F(MusicPlayerTest, FadesLongerThanTheSongShareItInProportion)
{
    SpawnPlayer("10", "30");
    const AudioSource* song = Song();
    ASSERT_NE(song, nullptr);
    const double length = song->Clip()->Length();
    EXPECT_EQ(song->Volume(), 0);
    // Fades of 10 and 30 seconds are cut to a quarter and three quarters of the song. The volume
    // peaks after the first quarter; another three eighths is half of the fade out, hence 0.5.
    Run(length / 4);
    EXPECT_NEAR(song->Volume(), 1, 0.07);
    Run(length * 3 / 8);
    EXPECT_NEAR(song->Volume(), 0.5, 0.07);
}

} // namespace
} // namespace Tests
