/*
 * Checks the audio by rendering it into memory and measuring the samples. Listen drives the world
 * and the output together, one frame at a time, and Loudness and Brightness reduce what was heard
 * to numbers that can be compared as ratios. ListenTo measures a clip alone and lets it die away
 * before the next one begins.
 */
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/WorldTest.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/VorbisReader.h"
#include "Engine/Core/WorkTally.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Tests {
namespace {

using namespace Engine;
using Samples = std::vector<float>;

constexpr std::string_view JINGLE = "Sounds/Clips/Victory";
constexpr std::string_view TUNE = "Sounds/Music/PeachPicnic";

// The root mean square: samples 0.3 and -0.3 give 0.3, where a plain mean would give 0. The span
// must not be empty, or the result is 0 / 0.
float Loudness(std::span<const float> samples)
{
    float energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    return std::sqrt(energy / static_cast<float>(samples.size()));
}

/// Rises with the share of high frequencies, whatever the volume.
float Brightness(const Samples& samples)
{
    Samples slopes;
    for (std::size_t i = 1; i < samples.size(); ++i)
        slopes.push_back(samples[i] - samples[i - 1]);
    return Loudness(slopes) / Loudness(samples);
}

class AudioTest : public WorldTest {
protected:
    AudioSource& Play(std::string_view clip, bool loop = false)
    {
        const std::string fields = fmt::format("clip: {}, group: Sounds/Mixer/Music, loop: {}", clip, loop);
        auto& source = Spawn("components: {AudioSource: {" + fields + "}}").Get<AudioSource>();
        source.Play();
        return source;
    }

    Samples Listen(double seconds)
    {
        Samples heard;
        // Rounded so that 0.1 seconds is 6 frames even if the division gives slightly less.
        for (long frames = std::lround(seconds / FRAME_SECONDS); frames > 0; --frames) {
            Step();
            // Follows Step, so that the output can pick up what the world did in this frame before
            // it mixes the frame's samples.
            Output->Update();
            const Samples frame = Output->Mix(AudioOutput::RATE / 60);
            heard.insert(heard.end(), frame.begin(), frame.end());
        }
        return heard;
    }

    /// A clip's first second, with nothing else sounding.
    Samples ListenTo(std::string_view clip)
    {
        AudioSource& source = Play(clip);
        Samples heard = Listen(1);
        source.Stop();
        // Thrown away: the tail of the stopped clip must not count in the next measurement.
        Listen(0.2);
        return heard;
    }

    static AudioMixer& Mixer() { return *Assets::Load<AudioMixer>("Sounds/Mixer/Mixer"); }

    static void TransitionTo(const std::string& snapshot, float seconds)
    {
        Mixer().TransitionTo(*Assets::Load<AudioSnapshot>("Sounds/Mixer/" + snapshot), seconds);
    }

    std::unique_ptr<AudioOutput> Output = AudioOutput::Open(1);
};

TEST_F(AudioTest, TheMasterVolumeScalesEveryGroupDownToSilence)
{
    const float full = Loudness(ListenTo(JINGLE));
    ASSERT_GT(full, 0.005f);

    // -6 decibels is a factor of 10^(-6/20), about 0.5.
    Mixer().SetParameter("masterVolume", -6);
    EXPECT_NEAR(Loudness(ListenTo(JINGLE)) / full, 0.5f, 0.02f);
    Mixer().SetParameter("masterVolume", -80);
    EXPECT_EQ(Loudness(ListenTo(JINGLE)), 0);

    Mixer().SetParameter("bass", 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("bass")));
}

TEST_F(AudioTest, TheMenuSnapshotIsDullerUntilTheMixerGoesBack)
{
    const float clear = Brightness(ListenTo(TUNE));
    TransitionTo("Menu", 0);
    EXPECT_LT(Brightness(ListenTo(TUNE)), clear * 0.85f);
    TransitionTo("Default", 0);
    EXPECT_NEAR(Brightness(ListenTo(TUNE)), clear, clear * 0.01f);
}

TEST_F(AudioTest, AnInterruptedTransitionGlidesOnFromWhereItWas)
{
    const auto music = Assets::Load<AudioMixerGroup>("Sounds/Mixer/Music");
    TransitionTo("Menu", 2);
    Run(1);
    // One of two seconds has passed, so the glide is half done. From there the way back takes one
    // second, and half of it ends at the mean of halfway and 1: 0.7 would give 0.85.
    const float halfway = music->Treble();
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 0.8f);

    TransitionTo("Default", 1);
    Run(0.5);
    EXPECT_NEAR(music->Treble(), (halfway + 1) / 2, 0.01f);
}

TEST_F(AudioTest, AClipIsHeardOnceAndEndsOnTheWorldsClock)
{
    const AudioSource& source = Play(JINGLE);
    Listen(source.Clip()->Length() - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    Listen(0.2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Loudness(Listen(0.5)), 1e-6f);
}

TEST_F(AudioTest, AClipDecodedAheadIsHeldOnlyByTheOutputOnceHeardAndIsNotDecodedAgain)
{
    AudioClip& clip = *Assets::Load<AudioClip>(JINGLE);
    clip.SetDecoded(AudioClip::Decode(clip.File()));
    // Counted after the explicit Decode above, so an unchanged number at the end means that
    // neither playing decoded again.
    const int decodings = WorkTally::CountOf(WorkTally::Kind::Decoding);

    const float first = Loudness(ListenTo(JINGLE));
    EXPECT_GT(first, 0.01f);
    EXPECT_FALSE(clip.TakeDecoded()) << "The clip still holds the samples that the output holds";
    EXPECT_NEAR(Loudness(ListenTo(JINGLE)), first, first * 0.01f);
    EXPECT_EQ(WorkTally::CountOf(WorkTally::Kind::Decoding), decodings);
}

TEST_F(AudioTest, MutingSilencesASourceWithoutStoppingIt)
{
    AudioSource& source = Play(TUNE);
    source.SetMuted(true);
    EXPECT_EQ(Loudness(Listen(0.5)), 0);
    source.SetMuted(false);
    EXPECT_GT(Loudness(Listen(0.5)), 0.005f);
}

TEST_F(AudioTest, ASoundWhoseObjectIsDestroyedFadesOut)
{
    const Samples whole = ListenTo(JINGLE);
    const AudioSource& source = Play(JINGLE);
    // The number of samples before the cut marks the same place in the uncut recording. The ratio
    // of the two stretches shows a fade under way, neither full volume nor sudden silence.
    const std::size_t cutAt = Listen(0.3).size();
    source.Owner().Destroy();

    const Samples tail = Listen(2 * FRAME_SECONDS);
    const float share = Loudness(tail) / Loudness(std::span(whole).subspan(cutAt, tail.size()));
    EXPECT_GT(share, 0.3f);
    EXPECT_LT(share, 0.9f);
    Listen(0.05);
    EXPECT_LT(Loudness(Listen(0.1)), 1e-6f);
}

TEST_F(AudioTest, MusicPlaysThroughALongFrameAndRecoversFromAStall)
{
    Play(TUNE);
    Listen(0.5);
    // A whole second is mixed with no Step or Update, as in one long frame, and the music must
    // last through it. Two seconds, below, run it dry until Listen feeds it again.
    Output->Mix(AudioOutput::RATE);
    EXPECT_GT(Loudness(Output->Mix(4000)), 0.002f);

    Output->Mix(2 * AudioOutput::RATE);
    ASSERT_LT(Loudness(Output->Mix(4000)), 1e-6f);
    EXPECT_GT(Loudness(Listen(0.3)), 0.002f);
}

TEST_F(AudioTest, AStreamLoops)
{
    const AudioSource& source = Play("Sounds/Ambience/Market", true);
    const float beginning = Loudness(Listen(2));
    // Together with the 2 seconds above this reaches the end, so the next 2 seconds are the
    // beginning again.
    Listen(source.Clip()->Length() - 2);
    EXPECT_NEAR(Loudness(Listen(2)), beginning, beginning * 0.05f);
}

TEST(VorbisReaderTest, AFileThatIsMissingOrNoOggVorbisCannotBeReadEitherWay)
{
    const TemporaryFolder folder;
    folder.Write("Broken.ogg", "not a sound");
    // Both ways of reading must refuse the file in the constructor, not at a later read.
    for (const auto reading : {VorbisReader::Reading::AsItGoes, VorbisReader::Reading::Whole}) {
        EXPECT_THROW(VorbisReader(folder / "Broken.ogg", reading), std::invalid_argument);
        EXPECT_THROW(VorbisReader(folder / "Missing.ogg", reading), std::invalid_argument);
    }
}

} // namespace
} // namespace Tests
