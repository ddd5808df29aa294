/*
 * Describes the camera's speeds, eases and field-of-view duration to the engine, so that an asset
 * can replace the defaults in the header.
 */
#include "Game/Scripts/Settings/CameraSettings.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Settings {

static const Engine::Registration<CameraSettings> REGISTRATION;

// The keys match the member names without the underscore; existing assets depend on them.
void CameraSettings::Describe(Engine::Type<CameraSettings>& type)
{
    type.Field("fromApInitToApSpeed", &CameraSettings::_fromApInitToApSpeed)
        .Field("fromApToEndScreenSpeed", &CameraSettings::_fromApToEndScreenSpeed)
        .Field("fromApInitToApFovEase", &CameraSettings::_fromApInitToApFovEase)
        .Field("fromApToEndScreenFovEase", &CameraSettings::_fromApToEndScreenFovEase)
        .Field("cameraSwitchSpeed", &CameraSettings::_cameraSwitchSpeed)
        .Field("cameraFovChangeDuration", &CameraSettings::_cameraFovChangeDuration);
}

} // namespace Game::Scripts::Settings
