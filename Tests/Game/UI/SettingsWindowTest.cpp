/*
 * Checks the settings window and the tap feedback of a button, both in a booster bar scene. The
 * first fixture builds a window with two switches from one shared template, opens it with Show and
 * taps the switches at fixed points, then reads the outcome from image colours, the audio mixer
 * and the recorded vibrations. The second fixture spawns one scaled button, feeds it raw finger
 * events and lets the world run for a moment before it reads the scale.
 */
#include "Game/Scripts/UI/Settings/SettingsWindow.h"

#include "Tests/Game/UI/BoosterBarScene.h"

#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/UI/Buttons/ButtonScaler.h"
#include "Game/Scripts/UI/Buttons/CustomizableButton.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/UI/Image.h"

namespace Tests {
namespace {

using namespace Engine;
using namespace Game::Scripts::UI::Buttons;
using Game::Scripts::Core::HapticManager;
using Game::Scripts::UI::Settings::SettingsWindow;

class SettingsWindowTest : public BoosterBarScene {
protected:
    // These points repeat the positions of the two switches in the window's YAML below, so a
    // switch that is moved there needs its point moved here.
    static constexpr Vec2 ON_SOUND{300, 900};
    static constexpr Vec2 ON_HAPTIC{700, 900};

    SettingsWindowTest()
    {
        // White and black differ on purpose: LooksOn tells the state of a switch by the colour of
        // its image and by the cross alone.
        AddFile("Switch", R"(
rect: {anchor: 0, size: 100}
components:
  Image: {takesPointer: true}
  Button: {}
  SettingsWindowToggle: {button: ., back: ., enabledColor: "#ffffff", disabledColor: "#000000", disabledIcon: Cross}
children: {Cross: {rect: fill, components: {Image: {}}}}
)");
        Spawn(R"(
name: Window
rect: fill
components: {SettingsWindow: {soundToggle: Sound, hapticToggle: Haptic}}
children:
  Sound: {extends: Switch, rect: {position: [300, 900]}}
  Haptic: {extends: Switch, rect: {position: [700, 900]}}
)",
              &At<Transform>("Canvas"));
        Step();
    }

    SettingsWindow& Window() const { return At<SettingsWindow>("Canvas/Window"); }

    // On means the enabled colour, white. The cross must show the opposite, so a switch that
    // changed only half of its look fails here even when the caller gets the answer it wanted.
    bool LooksOn(const std::string& name) const
    {
        const bool on = At<Image>("Canvas/Window/" + name).GetColor() == WHITE;
        EXPECT_NE(At<Image>("Canvas/Window/" + name + "/Cross").IsEnabled(), on);
        return on;
    }
};

TEST_F(SettingsWindowTest, ItsSwitchesShowWhatIsSavedAndActAtOnce)
{
    // Saved before Show, so that the window has to read the value as it opens.
    Saved().SetHapticEnabled(false);
    Window().Show();
    EXPECT_TRUE(LooksOn("Sound"));
    EXPECT_FALSE(LooksOn("Haptic"));
    HapticManager::Instance->Play(HapticPulse::HeavyImpact);
    EXPECT_TRUE(_motor.Vibrations.empty());

    Tap(ON_SOUND);
    Tap(ON_HAPTIC);
    EXPECT_FALSE(LooksOn("Sound"));
    EXPECT_TRUE(LooksOn("Haptic"));
    // Read straight after the taps with the window still open, so the change cannot be waiting for
    // Hide.
    EXPECT_EQ(Assets::Load<AudioMixer>("Sounds/Mixer/Mixer")->Parameter("masterVolume"), -80);
    HapticManager::Instance->Play(HapticPulse::HeavyImpact);
    ASSERT_FALSE(_motor.Vibrations.empty());
    EXPECT_EQ(_motor.Vibrations.front(), Haptics::PatternOf(HapticPulse::HeavyImpact).front());
}

TEST_F(SettingsWindowTest, MufflesTheGameWhileItIsOpen)
{
    const auto music = Assets::Load<AudioMixerGroup>("Sounds/Mixer/Music");
    Window().Show();
    Run(0.6);
    // Only a bound while the sound is muffled, but exactly 1 after Hide: the music has to get back
    // its full treble.
    EXPECT_LT(music->Treble(), 0.5f);

    Window().Hide();
    Run(0.6);
    EXPECT_FLOAT_EQ(music->Treble(), 1);
    // Counted over the opening and the closing together, so one play is all there may be.
    EXPECT_EQ(CountLogged("Play ClosePopup"), 1);
}

class ButtonScalerTest : public BoosterBarScene {
protected:
    static constexpr Vec2 ON_BUTTON{540, 960};

    Vec3 ScaleAfterAMoment()
    {
        Run(0.2);
        return _button.GetTransform().LocalScale();
    }

    // The button rests at a scale of 2, and a press multiplies this by scaleOnClick: 2 * 0.9 = 1.8
    // across and up, while the depth stays 1 * 1 = 1. A press that set the scale to 0.9 outright
    // would fail the test.
    SceneObject& _button = Spawn(R"(
name: Play
rect: {anchor: 0, position: [540, 960], size: [200, 100]}
scale: [2, 2, 1]
components:
  Image: {takesPointer: true}
  CustomizableButton: {}
  ButtonScaler: {scaleOnClick: [0.9, 0.9, 1], tapSoundProfile: {audioClips: [Sounds/Clips/ButtonTap2]}}
)",
                                 &At<Transform>("Canvas"));
};

TEST_F(ButtonScalerTest, IsSqueezedUntilTheFingerLiftsOrSlidesOff)
{
    InputFeed& input = World::Get<InputFeed>();
    Step();
    // The round that slides off comes last because it leaves finger 0 down, away from the button.
    for (const bool slidesOff : {false, true}) {
        input.FingerDown(0, ON_BUTTON);
        EXPECT_TRUE(IsNear(ScaleAfterAMoment(), {1.8f, 1.8f, 1}));
        if (slidesOff)
            input.FingerMove(0, {10, 10});
        else
            input.FingerUp(0);
        EXPECT_TRUE(IsNear(ScaleAfterAMoment(), {2, 2, 1}));
    }
    // Two presses, one in each round, make two sounds; letting go adds none.
    EXPECT_EQ(CountLogged("Play ButtonTap2"), 2);
    EXPECT_FALSE(_motor.Vibrations.empty());
}

TEST_F(ButtonScalerTest, StaysStillWhileItsButtonIsDisabled)
{
    _button.Get<CustomizableButton>().SetEnabled(false);
    // Called directly rather than through the input, so the disabled button itself has to ignore
    // the press.
    _button.Get<CustomizableButton>().OnPointerDown({});
    EXPECT_TRUE(IsNear(ScaleAfterAMoment(), {2, 2, 1}));
}

TEST_F(ButtonScalerTest, AHolderTakesTheButtonsPlaceWithoutMovingIt)
{
    Step();
    _button.Get<ButtonScaler>().WrapWithParent();
    const auto& button = At<UITransform>("Canvas/PlayHolder/Play");
    // Anchors that span the whole parent, together with the old size of 200 by 100, show that the
    // holder took over the button's rectangle and the button now fills it.
    EXPECT_EQ(button.AnchorMax() - button.AnchorMin(), Vec2(1));
    EXPECT_EQ(button.Size(), Vec2(200, 100));
    EXPECT_TRUE(IsNear(button.Position(), {ON_BUTTON, 0}));
}

} // namespace
} // namespace Tests
