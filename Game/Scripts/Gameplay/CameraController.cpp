/*
 * Moves the camera by moving a pivot, in two separate ways. During a level, LateUpdate draws the
 * pivot towards the current destination, while a tween changes the field of view. On the road the
 * state is None, which keeps LateUpdate off the pivot and leaves it to the zoom tweens. Init
 * supplies the settings and the level's anchors that ChangeState works from, and Reset returns the
 * camera to the road.
 */
#include "Game/Scripts/Gameplay/CameraController.h"

#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Juice/LevelCameraSettings.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

#include "Engine/Core/Time.h"
#include "Engine/Data/Type.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Tweens/Tweens.h"

using namespace Engine;
using namespace Game::Scripts;
using Settings::SettingsFacade;

static const Registration<CameraController> REGISTRATION;

void CameraController::Describe(Type<CameraController>& type)
{
    type.Field("camera", &CameraController::_camera)
        .Field("winConfettiBlast", &CameraController::_winConfettiBlast)
        .Field("confettiVfx", &CameraController::_confettiVfx)
        .Field("pivot", &CameraController::_pivot)
        .Field("roadPosition", &CameraController::_roadPosition)
        .Field("zoomDistance", &CameraController::_zoomDistance)
        .Field("zoomInTime", &CameraController::_zoomInTime)
        .Field("zoomOutTime", &CameraController::_zoomOutTime)
        .Field("roadFOV", &CameraController::_roadFOV)
        .Field("offset", &CameraController::_offset)
        .Method("SetActiveConfetti", &CameraController::SetActiveConfetti);
}

void CameraController::OnCreate()
{
    Instance = this;
    _camera->SetDepthTextureMode(DepthTextureMode::Depth);
}

void CameraController::LateUpdate()
{
    if (_currentState == CameraState::None || !_currentDestination)
        return;
    // The pivot covers a share of the remaining way each frame, so it slows down as it arrives. At
    // speed 5 a frame of 0.02 seconds covers a tenth; one of 0.5 seconds would give 2.5, and the
    // clamp makes it land on the destination instead of overshooting.
    const float share = Clamp01(Time::Delta() * _currentSpeed);
    _pivot->SetPosition(Lerp(_pivot->Position(), _currentDestination->Position(), share));
    _pivot->SetRotation(Lerp(_pivot->Rotation(), _currentDestination->Rotation(), share));
}

void CameraController::Init(Juice::LevelCameraSettings& levelCameraSettings)
{
    // Set together with the level's anchors, so the check for anchors in ChangeState also covers
    // the use of these settings.
    _cameraSettings = SettingsFacade::Instance()->GetCameraSettings();
    _levelCameraSettings = levelCameraSettings;

    const Juice::CameraConfig& start = levelCameraSettings.InitApCameraConfig();
    // A road zoom still running would go on moving the pivot away from the start position set
    // next.
    _zoom.Kill();
    _pivot->SetPosition(start.Location->LocalPosition());
    _pivot->SetRotation(start.Location->LocalRotation());
    _camera->SetFieldOfView(start.Fov);
    SetActiveConfetti(false);
}

void CameraController::ChangeState(CameraState newState)
{
    _currentState = newState;

    // A level that ends before it has started has handed over no anchors.
    if (!_levelCameraSettings)
        return;
    // Only these two states bring a destination of their own; any other is just stored, and the
    // pivot keeps its last destination.
    if (newState == CameraState::MoveToAP) {
        Approach(_levelCameraSettings->APCameraConfig(), _cameraSettings->FromApInitToApSpeed(),
                 _cameraSettings->FromApInitToApFovEase());
    } else if (newState == CameraState::MoveToEndScreen) {
        Approach(_levelCameraSettings->WinCameraConfig(), _cameraSettings->FromApToEndScreenSpeed(),
                 _cameraSettings->FromApToEndScreenFovEase());
    }
}

void CameraController::Approach(const Juice::CameraConfig& anchor, float speed, Ease fovEase)
{
    // The field of view takes a fixed time, while the pivot's approach depends on speed and
    // distance, so the two need not finish together.
    ChangeFov(anchor.Fov, fovEase);
    SetDestination(anchor.Location, speed);
}

void CameraController::ChangeFov(float targetFov, Ease ease)
{
    const float duration = _cameraSettings->CameraFovChangeDuration();
    Tweens::To(*_camera, &Camera::FieldOfView, &Camera::SetFieldOfView, targetFov, duration).Eased(ease);
}

void CameraController::SetDestination(Ref<Transform> destination)
{
    // Leaves the speed as the last call with a speed set it.
    _currentDestination = std::move(destination);
}

void CameraController::SetDestination(Ref<Transform> destination, float speed)
{
    SetDestination(std::move(destination));
    _currentSpeed = speed;
}

void CameraController::Reset()
{
    Fog::Switch(true);
    _camera->SetFieldOfView(static_cast<float>(_roadFOV));
    // Stops LateUpdate from pulling the pivot back to the level's destination, which is still
    // stored.
    _currentState = CameraState::None;
    _pivot->SetLocalPosition(_roadPosition->LocalPosition());
    _pivot->SetLocalRotation(_roadPosition->LocalRotation());
}

void CameraController::ZoomInRoad()
{
    _winConfettiBlast->SetActive(false);
    _zoom = Tweens::MoveLocal(*_pivot, ZoomedInPosition(), _zoomInTime);
}

void CameraController::ZoomOutRoad()
{
    // Jumps to the zoomed-in position first, so the move out starts there wherever the pivot was.
    // With a zoom distance of 5 it begins 5 units ahead of the road position and ends on it.
    _pivot->SetLocalPosition(ZoomedInPosition());
    _zoom = Tweens::MoveLocal(*_pivot, _roadPosition->LocalPosition(), _zoomOutTime);
}

Vec3 CameraController::ZoomedInPosition() const
{
    // The direction comes from the pivot's rotation at the time of the call, so turning the pivot
    // changes where the zoom leads.
    return _roadPosition->LocalPosition() + _pivot->Forward() * _zoomDistance;
}

void CameraController::WinVFX()
{
    // Tutorial levels follow one another without the menu, so the last burst may still be on, and would not replay.
    _winConfettiBlast->SetActive(false);
    _winConfettiBlast->SetActive(true);
    Core::Sound::AudioManager::Instance->Play(Owner(),
                                              SettingsFacade::Instance()->GetJuiceSettings().WinScreen().ConfettiSound);
}

void CameraController::SetActiveConfetti(bool active)
{
    _confettiVfx->SetActive(active);
}

void CameraController::DoLoseShake()
{
    const auto& shake = SettingsFacade::Instance()->GetJuiceSettings().LoseScreen().CameraShake;
    // Shakes the camera's own transform and not the pivot, whose position LateUpdate may be
    // writing in the same frames.
    Tweens::ShakePosition(_camera->GetTransform(), shake.Duration, shake.Strength, shake.Vibrato, shake.Randomness);
}
