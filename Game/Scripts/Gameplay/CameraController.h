#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

namespace Game::Scripts::Juice {
class LevelCameraSettings;
struct CameraConfig;
} // namespace Game::Scripts::Juice

namespace Game::Scripts::Settings {
class CameraSettings;
}

/// The game scene's camera rig. Moves act on the pivot and shakes on the camera below it, so the two never fight.
class CameraController final : public Engine::Component {
public:
    enum class CameraState { None, MoveToAP, MoveToEndScreen };

    static inline Engine::Ref<CameraController> Instance;

    static void Describe(Engine::Type<CameraController>& type);

    Engine::Camera& GetCamera() const { return *_camera; }

    /// Jumps to the level's start anchor, cutting short a zoom that would drag it back to the road.
    void Init(Game::Scripts::Juice::LevelCameraSettings& levelCameraSettings);

    /// Follows that state's anchor of the level given to Init.
    void ChangeState(CameraState newState);
    void ChangeFov(float targetFov, Engine::Ease ease);

    /// The camera stays where it is once the anchor is gone.
    void SetDestination(Engine::Ref<Engine::Transform> destination);
    void SetDestination(Engine::Ref<Engine::Transform> destination, float speed);

    /// Stops following, and jumps to the pose over the road.
    void Reset();
    void ZoomInRoad();
    void ZoomOutRoad();

    void WinVFX();
    void SetActiveConfetti(bool active);
    void DoLoseShake();

private:
    void OnCreate() override;
    void LateUpdate() override;

    void Approach(const Game::Scripts::Juice::CameraConfig& anchor, float speed, Engine::Ease fovEase);
    Engine::Vec3 ZoomedInPosition() const;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::SceneObject> _winConfettiBlast;
    Engine::Ref<Engine::SceneObject> _confettiVfx;
    Engine::Ref<Engine::Transform> _pivot;
    Engine::Ref<Engine::Transform> _roadPosition;
    float _zoomDistance = 0;
    float _zoomInTime = 0;  ///< Seconds.
    float _zoomOutTime = 0; ///< Seconds.
    int _roadFOV = 0;       ///< Degrees.
    Engine::Tween _zoom;
    Engine::Ref<Engine::Transform> _currentDestination;
    Engine::Vec3 _offset;
    CameraState _currentState = CameraState::None;
    float _currentSpeed = 0; ///< Per second, as in CameraSettings.
    Engine::Ref<const Game::Scripts::Settings::CameraSettings> _cameraSettings;
    Engine::Ref<Game::Scripts::Juice::LevelCameraSettings> _levelCameraSettings;
};
