#include "Tests/Play/PlayTest.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Data/Content.h"
#include "Engine/Platform/Application.h"

#include <ebur128.h>

#include <cmath>

namespace Tests {
namespace {

using namespace Engine;
using namespace Playtest;

/// As loud as the other apps of a phone, in LUFS, with room either side.
constexpr double PLAY_LOUDNESS = -16;
constexpr double PLAY_TOLERANCE = 2;

/// How far the tutorial, the menu and the end screens may lie from play.
constexpr double SCREEN_TOLERANCE = 3;

/// dBFS, between the samples too.
constexpr double HIGHEST_TRUE_PEAK = -1;

/// By how many LU the music alone stays under the effects alone.
constexpr double MUSIC_UNDER_EFFECTS = 2;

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

    /// Only this group of the mixer is heard.
    static SessionOptions Alone(const std::string& group)
    {
        SessionOptions options = Listening(SessionOptions::AtLevel(LUNCH_BREAK, SEED));
        options.Files = std::make_shared<Content>(FindContentFolder());
        for (const std::string other : {"Music", "Ambience", "Effects", "Interface"}) {
            if (other != group)
                options.Files->AddText("Sounds/Mixer/" + other,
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

    /// As a player drops, a fruit a second wherever the finger happens to be, rather than where it merges best. Fails
    /// the test if the level ends first.
    Loudness Play(double seconds)
    {
        AutoPlayer ordinary(App(), AimOf(PlayerKind::Careless, SEED));
        App().TakeHeard();
        const double end = Time::Now() + seconds;
        EXPECT_TRUE(ordinary.PlayUntil([end] { return Time::Now() >= end; }))
            << "The level ended after " << seconds - (end - Time::Now()) << " s";
        return Measure(App().TakeHeard());
    }

    /// From the start of the options' level.
    Loudness PlayAMinute(const SessionOptions& options)
    {
        BootIntoLevel(options);
        return Play(MINUTE);
    }
};

TEST_F(MixTest, AMatchIsAsLoudAsAPhonesOtherAppsAndNeverClipsEvenAtItsEnd)
{
    const Loudness play = PlayAMinute(Listening(SessionOptions::AtLevel(LUNCH_BREAK, SEED)));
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

TEST_F(MixTest, TheTutorialAndTheMenuAreNearlyAsLoudAsPlay)
{
    const Loudness play = PlayAMinute(Listening(SessionOptions::AtLevel(LUNCH_BREAK, SEED)));

    Boot(Listening({}));
    ASSERT_TRUE(Careful().EnterLevel());
    const Loudness tutorial = Play(20);
    EXPECT_NEAR(tutorial.Integrated, play.Integrated, SCREEN_TOLERANCE);
    ExpectNoClipping(tutorial);

    // Only the music and the market are heard over the road.
    Boot(Listening(SessionOptions::AtLevel(LUNCH_BREAK)));
    ASSERT_TRUE(App().WaitFor(UIState::Start));
    const Loudness menu = Listen(20);
    EXPECT_NEAR(menu.Integrated, play.Integrated, SCREEN_TOLERANCE);
    ExpectNoClipping(menu);
}

TEST_F(MixTest, TheMusicStaysUnderTheEffects)
{
    const Loudness effects = PlayAMinute(Alone("Effects"));
    const Loudness music = PlayAMinute(Alone("Music"));
    EXPECT_LT(music.Integrated, effects.Integrated - MUSIC_UNDER_EFFECTS);
}

} // namespace
} // namespace Tests
