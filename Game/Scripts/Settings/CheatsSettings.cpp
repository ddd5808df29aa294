/*
 * Describes the touch cursors' two durations and two eases to the engine.
 */
#include "Game/Scripts/Settings/CheatsSettings.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Settings {

static const Engine::Registration<CheatsSettings> REGISTRATION;

// Appearing and hiding are separate pairs, so each can be tuned without changing the other.
void CheatsSettings::Describe(Engine::Type<CheatsSettings>& type)
{
    type.Field("handAppearDuration", &CheatsSettings::_handAppearDuration)
        .Field("handAppearEase", &CheatsSettings::_handAppearEase)
        .Field("handHideDuration", &CheatsSettings::_handHideDuration)
        .Field("handHideEase", &CheatsSettings::_handHideEase);
}

} // namespace Game::Scripts::Settings
