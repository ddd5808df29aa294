/*
 * Passes pulses on to the device after reading the saved setting on each call, so a switch of the
 * setting counts from the next pulse. SavedStateManager must exist by then.
 */
#include "Game/Scripts/Core/HapticManager.h"

#include "Game/Scripts/Core/SavedStateManager.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Core {

using namespace Engine;

static const Registration<HapticManager> REGISTRATION;

void HapticManager::Describe(Type<HapticManager>& type)
{
    type.Method("Play", &HapticManager::Play);
}

void HapticManager::OnCreate()
{
    Instance = this;
}

void HapticManager::Play(HapticPulse type)
{
    if (SavedStateManager::Instance->HapticEnabled())
        Haptics::Play(type);
}

} // namespace Game::Scripts::Core
