/*
 * Shows the saved haptic and sound settings as two toggles, and moves the audio mixer to its menu
 * state on opening and to its resume state on closing. The toggles are refreshed from the saved
 * state at each Show and after each flip, so the window keeps no copy that could go stale.
 */
#include "Game/Scripts/UI/Settings/SettingsWindow.h"

#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Settings/JuiceSettings.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/Settings/SettingsWindowToggle.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::UI::Settings {

using namespace Engine;
using Core::SavedStateManager;
using Core::Sound::AudioManager;
using Core::Sound::AudioMixerSnapshotType;
using Scripts::Settings::SettingsFacade;

static const Registration<SettingsWindow> REGISTRATION;

void SettingsWindow::Describe(Type<SettingsWindow>& type)
{
    type.Extends<TweenAnimatedUIElement>()
        .Field("hapticToggle", &SettingsWindow::_hapticToggle)
        .Field("soundToggle", &SettingsWindow::_soundToggle)
        .Field("enabledColor", &SettingsWindow::_enabledColor)
        .Field("disabledColor", &SettingsWindow::_disabledColor)
        .Method("SwitchHaptic", &SettingsWindow::SwitchHaptic)
        .Method("SwitchSound", &SettingsWindow::SwitchSound);
}

void SettingsWindow::OnCreate()
{
    // The clicks are wired here. Binding the registered methods to the same clicks as well would
    // flip a setting twice and leave it unchanged.
    _hapticToggle->OnClick().Subscribe(this, &SettingsWindow::SwitchHaptic);
    _soundToggle->OnClick().Subscribe(this, &SettingsWindow::SwitchSound);
}

void SettingsWindow::Show()
{
    TweenAnimatedUIElement::Show();
    // Read again on each opening, because the haptic setting can change elsewhere, as
    // UIButtonHaptic does.
    _hapticToggle->UpdateToggle(SavedStateManager::Instance->HapticEnabled());
    _soundToggle->UpdateToggle(SavedStateManager::Instance->SoundEnabled());
    AudioManager::Instance->SetState(AudioMixerSnapshotType::Menu);
}

// Resumes the audio and plays the closing sound on every call, even if the window was not open;
// HideOnStateChange checks for that before it calls.
void SettingsWindow::Hide()
{
    TweenAnimatedUIElement::Hide();
    AudioManager& audio = *AudioManager::Instance;
    audio.SetState(AudioMixerSnapshotType::Resume);
    // Played on the audio manager's own object, so the sound does not depend on the window that is
    // being hidden.
    audio.Play(audio.Owner(), SettingsFacade::Instance()->GetJuiceSettings().InteractionSounds().ClosePopupSound);
}

void SettingsWindow::SwitchHaptic()
{
    SavedStateManager& saved = *SavedStateManager::Instance;
    saved.SetHapticEnabled(!saved.HapticEnabled());
    // Takes the value back from the saved state, so the toggle shows what was stored.
    _hapticToggle->UpdateToggle(saved.HapticEnabled());
}

void SettingsWindow::SwitchSound()
{
    SavedStateManager& saved = *SavedStateManager::Instance;
    saved.SetSoundEnabled(!saved.SoundEnabled());
    _soundToggle->UpdateToggle(saved.SoundEnabled());
}

} // namespace Game::Scripts::UI::Settings
