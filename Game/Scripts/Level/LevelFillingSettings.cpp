/*
 * Binds the limits of the filling check to their data keys. LevelFillingTracker reads them afresh
 * on each check, so a changed value applies from the next frame.
 */
#include "Game/Scripts/Level/LevelFillingSettings.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Levels {

using namespace Engine;

static const Registration<LevelFillingSettings> REGISTRATION;

void LevelFillingSettings::Describe(Type<LevelFillingSettings>& type)
{
    type.Field("trackingTimeMS", &LevelFillingSettings::TrackingTimeMS)
        .Field("nearLineTrackingTimeMS", &LevelFillingSettings::NearLineTrackingTimeMS)
        .Field("blinkingLineDistanceToItem", &LevelFillingSettings::BlinkingLineDistanceToItem)
        .Field("delayAfterActivationBeforeStartTrackingMS",
               &LevelFillingSettings::DelayAfterActivationBeforeStartTrackingMS);
}

} // namespace Game::Scripts::Levels
