/*
 * Registers the level's camera settings and names the fields of each anchor, so that a scene can
 * fill them in.
 */
#include "Game/Scripts/Juice/LevelCameraSettings.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Juice {

using namespace Engine;

static const Registration<LevelCameraSettings> REGISTRATION;

void CameraConfig::Describe(Type<CameraConfig>& type)
{
    type.Field("location", &CameraConfig::Location).Field("fov", &CameraConfig::Fov);
}

void LevelCameraSettings::Describe(Type<LevelCameraSettings>& type)
{
    // Each of these is a whole CameraConfig, a location together with its field of view.
    type.Field("initApCameraConfig", &LevelCameraSettings::_initApCameraConfig)
        .Field("apCameraConfig", &LevelCameraSettings::_apCameraConfig)
        .Field("winCameraConfig", &LevelCameraSettings::_winCameraConfig);
}

} // namespace Game::Scripts::Juice
