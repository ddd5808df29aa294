#pragma once

#include "Engine/Scene/Component.h"

namespace Game::Scripts::Juice {

/// A place for the camera.
struct CameraConfig {
    static void Describe(Engine::Type<CameraConfig>& type);

    Engine::Ref<Engine::Transform> Location;
    float Fov = 0; ///< Degrees.
};

/// A level's three camera anchors. "AP" is the action phase.
class LevelCameraSettings final : public Engine::Component {
public:
    static void Describe(Engine::Type<LevelCameraSettings>& type);

    /// Where the camera starts. Its local pose counts, so it belongs directly under the level's root.
    const CameraConfig& InitApCameraConfig() const { return _initApCameraConfig; }

    /// Where the level is played from.
    const CameraConfig& APCameraConfig() const { return _apCameraConfig; }

    /// Behind the end screen, after a loss too.
    const CameraConfig& WinCameraConfig() const { return _winCameraConfig; }

private:
    CameraConfig _initApCameraConfig;
    CameraConfig _apCameraConfig;
    CameraConfig _winCameraConfig;
};

} // namespace Game::Scripts::Juice
