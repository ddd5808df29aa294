/*
 * Keeps an image in step with the saved haptics switch. Both the start and a click end in Refresh,
 * which reads the setting back instead of remembering it.
 */
#include "Game/Scripts/UI/Buttons/UIButtonHaptic.h"

#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/SavedStateManager.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"

using namespace Engine;
using namespace Game::Scripts::Core;

static const Registration<UIButtonHaptic> REGISTRATION;

void UIButtonHaptic::Describe(Type<UIButtonHaptic>& type)
{
    type.Field("hapticOnImage", &UIButtonHaptic::_hapticOnImage).Method("OnClickBtn", &UIButtonHaptic::OnClickBtn);
}

void UIButtonHaptic::OnStart()
{
    Refresh();
}

void UIButtonHaptic::OnClickBtn()
{
    SavedStateManager& saved = *SavedStateManager::Instance;
    // Must precede Refresh: going from off to on, the click then shows the image and pulses.
    saved.SetHapticEnabled(!saved.HapticEnabled());
    Refresh();
}

void UIButtonHaptic::Refresh()
{
    const bool isOn = SavedStateManager::Instance->HapticEnabled();
    _hapticOnImage->SetActive(isOn);
    if (isOn)
        HapticManager::Instance->Play(HapticPulse::MediumImpact);
}
