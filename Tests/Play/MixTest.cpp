#include "Tests/Play/PlayTest.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/VorbisReader.h"
#include "Engine/Data/Content.h"
#include "Engine/Platform/Application.h"

#include <ebur128.h>

#include <cmath>
#include <numbers>

namespace Tests {
namespace {

using namespace Engine;
using namespace Playtest;

/// As loud as the other apps of a phone, in LUFS, with room either side.
constexpr double PLAY_LOUDNESS = -16;
constexpr double PLAY_TOLERANCE = 2;

/// How far the tutorial and the end screens may lie from play.
constexpr double SCREEN_TOLERANCE = 3;

/// How far under play the menu may sit, with only the music and the market to be heard. It is never louder.
constexpr double MENU_UNDER_PLAY = 6;

/// dBFS, between the samples too.
constexpr double HIGHEST_TRUE_PEAK = -1;

/// A phone's loudspeaker plays little under this, in Hz.
constexpr double SPEAKER_CUTOFF = 300;

/// By how many LU the effects alone stand over the music and the market alone, as a phone's speaker plays them.
constexpr double EFFECTS_OVER_BED = 3;

/// How many dB a landing may lose through a phone's speaker.
constexpr double LANDING_LOSS = 3;

constexpr int LUNCH_BREAK = 6; ///< The first level with a clock, which keeps every kind of effect busy.
constexpr double MINUTE = 60;
constexpr std::uint64_t SEED = 1;

struct Loudness {
    double Integrated = 0; ///< LUFS.
    double TruePeak = 0;   ///< dBFS.
    float LargestSample = 0;
};

void PrintTo(const Loudness& loudness, std::ostream* out)
{
    *out << loudness.Integrated << " LUFS, true peak " << loudness.TruePeak << " dBFS";
}

/// Of a stereo mix, measured to the standard of broadcasters and music services.
Loudness Measure(const std::vector<float>& samples)
{
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(2, AudioOutput::RATE, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* state) { ebur128_destroy(&state); });
    ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / 2);

    Loudness loudness;
    ebur128_loudness_global(meter.get(), &loudness.Integrated);
    double peak = 0;
    for (unsigned channel = 0; channel < 2; ++channel) {
        double channelPeak = 0;
        ebur128_true_peak(meter.get(), channel, &channelPeak);
        peak = std::max(peak, channelPeak);
    }
    loudness.TruePeak = 20 * std::log10(peak);
    for (const float sample : samples)
        loudness.LargestSample = std::max(loudness.LargestSample, std::abs(sample));
    return loudness;
}

/// As a phone's speaker plays it: a second-order Butterworth high-pass at its cutoff, on each channel.
std::vector<float> ThroughSpeaker(std::vector<float> samples, int channelCount = 2)
{
    const double turn = 2 * std::numbers::pi * SPEAKER_CUTOFF / AudioOutput::RATE;
    const double alpha = std::sin(turn) / std::numbers::sqrt2;
    const double a0 = 1 + alpha;
    const double b0 = (1 + std::cos(turn)) / 2 / a0, b1 = -2 * b0, a1 = -2 * std::cos(turn) / a0;
    const double a2 = (1 - alpha) / a0;

    for (int channel = 0; channel < channelCount; ++channel) {
        double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
        for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size();
             i += static_cast<std::size_t>(channelCount)) {
            const double in = samples[i];
            const double out = b0 * in + b1 * in1 + b0 * in2 - a1 * out1 - a2 * out2;
            in2 = std::exchange(in1, in);
            out2 = std::exchange(out1, out);
            samples[i] = static_cast<float>(out);
        }
    }
    return samples;
}

void ExpectNoClipping(const Loudness& loudness)
{
    EXPECT_LE(loudness.TruePeak, HIGHEST_TRUE_PEAK) << testing::PrintToString(loudness);
    EXPECT_LT(loudness.LargestSample, 1);
}

/// The whole game, heard through the real mixer as a pair of loudspeakers would get it.
class MixTest : public PlayTest {
protected:
    static SessionOptions Listening(SessionOptions options)
    {
        options.Listens = true;
        return options;
    }

    /// Only these groups of the mixer are heard.
    static SessionOptions Only(std::initializer_list<std::string_view> heard)
    {
        SessionOptions options = Listening(SessionOptions::AtLevel(LUNCH_BREAK, SEED));
        options.Files = std::make_shared<Content>(FindContentFolder());
        for (const std::string_view group : {"Music", "Ambience", "Effects", "Interface"}) {
            if (std::ranges::find(heard, group) == heard.end())
                options.Files->AddText(fmt::format("Sounds/Mixer/{}", group),
                                       "{type: AudioMixerGroup, parent: Sounds/Mixer/Master, volume: -80}");
        }
        return options;
    }

    Loudness Listen(double seconds)
    {
        App().TakeHeard();
        App().Run(seconds);
        return Measure(App().TakeHeard());
    }

    /// What is heard as a player drops a fruit a second wherever the finger happens to be, rather than where it merges
    /// best. Fails the test if the level ends first.
    std::vector<float> Play(double seconds)
    {
        AutoPlayer ordinary(App(), AimOf(PlayerKind::Careless, SEED));
        App().TakeHeard();
        const double end = Time::Now() + seconds;
        EXPECT_TRUE(ordinary.PlayUntil([end] { return Time::Now() >= end; }))
            << "The level ended after " << seconds - (end - Time::Now()) << " s";
        return App().TakeHeard();
    }

    /// From the start of the options' level: what was heard, as it was mixed.
    std::vector<float> PlayAMinute(const SessionOptions& options)
    {
        BootIntoLevel(options);
        return Play(MINUTE);
    }
};

TEST_F(MixTest, AMatchIsAsLoudAsAPhonesOtherAppsAndNeverClipsEvenAtItsEnd)
{
    const Loudness play = Measure(PlayAMinute(Listening(SessionOptions::AtLevel(LUNCH_BREAK, SEED))));
    EXPECT_NEAR(play.Integrated, PLAY_LOUDNESS, PLAY_TOLERANCE);
    ExpectNoClipping(play);

    // The victory, the confetti and the coins sound at once.
    CurrentMatch().GetLevel().Win();
    const Loudness win = Listen(8);
    EXPECT_NEAR(win.Integrated, play.Integrated, SCREEN_TOLERANCE);
    ExpectNoClipping(win);

    ASSERT_TRUE(Careful().EnterLevel());
    CurrentMatch().GetLevel().Lose();
    const Loudness lose = Listen(6);
    EXPECT_NEAR(lose.Integrated, play.Integrated, SCREEN_TOLERANCE);
    ExpectNoClipping(lose);
}

TEST_F(MixTest, TheTutorialIsNearlyAsLoudAsPlayAndTheMenuAQuieterBed)
{
    const Loudness play = Measure(PlayAMinute(Listening(SessionOptions::AtLevel(LUNCH_BREAK, SEED))));

    Boot(Listening({}));
    ASSERT_TRUE(Careful().EnterLevel());
    const Loudness tutorial = Measure(Play(20));
    EXPECT_NEAR(tutorial.Integrated, play.Integrated, SCREEN_TOLERANCE);
    ExpectNoClipping(tutorial);

    // Only the music and the market are heard over the road.
    Boot(Listening(SessionOptions::AtLevel(LUNCH_BREAK)));
    ASSERT_TRUE(App().WaitFor(UIState::Start));
    const Loudness menu = Listen(20);
    EXPECT_LE(menu.Integrated, play.Integrated) << testing::PrintToString(menu);
    EXPECT_GE(menu.Integrated, play.Integrated - MENU_UNDER_PLAY) << testing::PrintToString(menu);
    ExpectNoClipping(menu);
}

TEST_F(MixTest, OnAPhonesSpeakerTheEffectsStandOverTheMusicAndTheMarket)
{
    const Loudness effects = Measure(ThroughSpeaker(PlayAMinute(Only({"Effects"}))));
    const Loudness bed = Measure(ThroughSpeaker(PlayAMinute(Only({"Music", "Ambience"}))));
    EXPECT_GE(effects.Integrated, bed.Integrated + EFFECTS_OVER_BED)
        << "effects " << testing::PrintToString(effects) << ", bed " << testing::PrintToString(bed);
}

/// A clip five times over, a second apart, in two channels: long enough for its integrated loudness.
std::vector<float> Repeated(const std::filesystem::path& clip)
{
    VorbisReader reader(clip);
    EXPECT_EQ(reader.Rate(), AudioOutput::RATE);
    const std::vector<std::int16_t> decoded = reader.Read(reader.FrameCount());
    std::vector<float> samples;
    for (int time = 0; time < 5; ++time) {
        for (std::size_t i = 0; i < decoded.size(); i += static_cast<std::size_t>(reader.Channels())) {
            const float sample = decoded[i] / 32768.0f;
            samples.insert(samples.end(), {sample, sample});
        }
        samples.resize(samples.size() + AudioOutput::RATE);
    }
    return samples;
}

TEST_F(MixTest, EveryLandingKeepsItsWeightOnAPhonesSpeaker)
{
    const Content content(FindContentFolder());
    for (const std::string_view size : {"Small", "Medium", "Large"}) {
        for (int variant = 1; variant <= 3; ++variant) {
            const std::string name = fmt::format("Sounds/Clips/Land{}{}", size, variant);
            const std::optional<std::filesystem::path> file = content.FindFile(name, ".ogg");
            ASSERT_TRUE(file) << name;
            const std::vector<float> landing = Repeated(*file);
            EXPECT_LE(Measure(landing).Integrated - Measure(ThroughSpeaker(landing)).Integrated, LANDING_LOSS) << name;
        }
    }
}

} // namespace
} // namespace Tests
