/*
 * Binds the data name "loadingScreenDuration" to its member, which is zero until something sets
 * it.
 */
#include "Game/Scripts/Settings/StartupSettings.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Settings {

static const Engine::Registration<StartupSettings> REGISTRATION;

void StartupSettings::Describe(Engine::Type<StartupSettings>& type)
{
    type.Field("loadingScreenDuration", &StartupSettings::_loadingScreenDuration);
}

} // namespace Game::Scripts::Settings
