/*
 * Describes the level reward, booster extras and win transition to the engine.
 */
#include "Game/Scripts/Settings/GameSettings.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Settings {

static const Engine::Registration<GameSettings> REGISTRATION;

// A key that changes here must change in the assets too, or their value no longer reaches its
// field.
void GameSettings::Describe(Engine::Type<GameSettings>& type)
{
    type.Field("coinsAddByLevel", &GameSettings::_coinsAddByLevel)
        .Field("extraTimePerBoost", &GameSettings::_extraTimePerBoost)
        .Field("extraMovesPerBoost", &GameSettings::_extraMovesPerBoost)
        .Field("transitionToMmOnComplete", &GameSettings::_transitionToMmOnComplete);
}

} // namespace Game::Scripts::Settings
