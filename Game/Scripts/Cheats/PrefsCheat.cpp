/*
 * Clears the preferences first and then finishes the level as failed, with its transition; the
 * second step needs a GameManager instance.
 */
#include "Game/Scripts/Cheats/PrefsCheat.h"

#include "Game/Scripts/Core/GameManager.h"

#include "Engine/Data/Type.h"
#include "Engine/Preferences/Preferences.h"

using namespace Engine;

static const Registration<PrefsCheat> REGISTRATION;

void PrefsCheat::Describe(Type<PrefsCheat>& type)
{
    type.Method("ResetPrefs", &PrefsCheat::ResetPrefs);
}

void PrefsCheat::ResetPrefs()
{
    Preferences::Clear();
    GameManager::Instance->FinishLevel(/*success=*/false, /*withoutTransition=*/false);
}
