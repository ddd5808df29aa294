#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Data/Asset.h"

namespace Game::Scripts::Settings {

/// How the camera moves between a level's anchors. Each frame it covers speed × seconds of the remaining way.
class CameraSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Type<CameraSettings>& type);

    float FromApInitToApSpeed() const { return _fromApInitToApSpeed; }
    float FromApToEndScreenSpeed() const { return _fromApToEndScreenSpeed; }
    Engine::Ease FromApInitToApFovEase() const { return _fromApInitToApFovEase; }
    Engine::Ease FromApToEndScreenFovEase() const { return _fromApToEndScreenFovEase; }
    float CameraSwitchSpeed() const { return _cameraSwitchSpeed; }

    /// Seconds.
    float CameraFovChangeDuration() const { return _cameraFovChangeDuration; }

private:
    float _fromApInitToApSpeed = 0.2f;
    float _fromApToEndScreenSpeed = 2;
    Engine::Ease _fromApInitToApFovEase = Engine::Ease::InOutSine;
    Engine::Ease _fromApToEndScreenFovEase = Engine::Ease::InOutSine;
    float _cameraSwitchSpeed = 0.2f;
    float _cameraFovChangeDuration = 0.2f;
};

} // namespace Game::Scripts::Settings
