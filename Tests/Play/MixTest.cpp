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

/// How far the tutorial and the end screens may lie from play. The menu has only the music and the market to be heard,
/// and the music stays under the effects, so it is allowed to lie a little further below.
constexpr double SCREEN_TOLERANCE = 3;
constexpr double MENU_TOLERANCE = 4;

/// dBFS, between the samples too.
constexpr double HIGHEST_TRUE_PEAK = -1;

/// By how many LU the music alone stays under the effects alone.
constexpr double MUSIC_UNDER_EFFECTS = 2;

constexpr int LUNCH_BREAK = 6; ///< The first level with a clock, which keeps every kind of effect busy.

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
        SessionOptions options = Listening(SessionOptions::AtLevel(LUNCH_BREAK));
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

    /// The careful player drops a fruit a second, for this long or until the level ends.
    Loudness Play(double seconds)
    {
        App().TakeHeard();
        const double end = Time::Now() + seconds;
        (void)Careful().PlayUntil([end] { return Time::Now() >= end; });
        return Measure(App().TakeHeard());
    }
};

TEST_F(MixTest, AMatchIsAsLoudAsAPhonesOtherAppsAndNeverClipsEvenAtItsEnd)
{
    BootIntoLevel(Listening(SessionOptions::AtLevel(LUNCH_BREAK)));
    const Loudness play = Play(60);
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
    Boot(Listening({}));
    ASSERT_TRUE(Careful().EnterLevel());
    const Loudness tutorial = Play(20);
    EXPECT_NEAR(tutorial.Integrated, PLAY_LOUDNESS, SCREEN_TOLERANCE);
    ExpectNoClipping(tutorial);

    Boot(Listening(SessionOptions::AtLevel(LUNCH_BREAK)));
    ASSERT_TRUE(App().WaitFor(UIState::Start));
    const Loudness menu = Listen(20);
    EXPECT_NEAR(menu.Integrated, PLAY_LOUDNESS, MENU_TOLERANCE);
    ExpectNoClipping(menu);
}

TEST_F(MixTest, TheMusicStaysUnderTheEffects)
{
    BootIntoLevel(Alone("Effects"));
    const Loudness effects = Play(60);
    BootIntoLevel(Alone("Music"));
    const Loudness music = Play(60);
    EXPECT_LT(music.Integrated, effects.Integrated - MUSIC_UNDER_EFFECTS);
}

} // namespace
} // namespace Tests
