/*
 * Animates the advance along the menu's road with one sequence, _sq, that drives the camera
 * together with either a marker or a growing path. InitComponents ends what is running and picks
 * EnterRoad for the first level after the tutorials, or Move otherwise. Move works out two
 * neighbouring spline points and fills the sequence between them. While _sq runs it also serves as
 * the busy flag that makes Move return early.
 */
#include "Game/Scripts/Juice/Splines/SplineFollowerController.h"

#include "Game/Scripts/Common/Saturating.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Juice/Splines/RoadController.h"
#include "Game/Scripts/Juice/Splines/SplineNodeRenderer.h"

#include "Engine/Data/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Splines/Spline.h"
#include "Engine/Splines/SplineDrawer.h"
#include "Engine/Splines/SplineFollower.h"
#include "Engine/Tweens/Tweens.h"

namespace Game::Scripts::Juice::Splines {

using namespace Engine;
using Common::SaturatingAdd;
using Core::SavedStateManager;

static const Registration<SplineFollowerController> REGISTRATION;

void SplineFollowerController::Describe(Type<SplineFollowerController>& type)
{
    type.Field("roadController", &SplineFollowerController::_roadController)
        .Field("spline", &SplineFollowerController::_spline)
        .Field("levelsContainer", &SplineFollowerController::_levelsContainer)
        .Field("camera", &SplineFollowerController::_camera)
        .Field("movementDuration", &SplineFollowerController::_movementDuration)
        .Field("movementEase", &SplineFollowerController::_movementEase)
        .Field("followerType", &SplineFollowerController::_followerType)
        .Field("splineFollower", &SplineFollowerController::_splineFollower)
        .Field("pathGenerator", &SplineFollowerController::_pathGenerator)
        .Field("vfxFollower", &SplineFollowerController::_vfxFollower);
}

void SplineFollowerController::OnCreate()
{
    Instance = this;
    const auto stepsToFirstLevel = static_cast<float>(_roadController->NodesStartOffset() - 1);
    // The scene's camera stands for spline point 1, so this shifts it to road index 0: with a
    // start offset of 3 and a distance of 10, that is 20 units forward.
    _cameraInitPosition = _camera->Position() + Axis::FORWARD * _roadController->VerticalDistance() * stepsToFirstLevel;
    _initRotation = _camera->Rotation();

    const bool drawsPath = _followerType == SplineFollowerType::Path;
    _splineFollower->Owner().SetActive(!drawsPath);
    _pathGenerator->Owner().SetActive(drawsPath);
    _vfxFollower->Owner().SetActive(drawsPath);
}

void SplineFollowerController::OnStart()
{
    _roadController->NumberNodesOnce();
    // Move or InitComponents may have been called before this start, and beginning again would cut
    // that advance short.
    if (!_sq.IsRunning())
        InitComponents();
}

void SplineFollowerController::Update()
{
    SavedStateManager& saved = *SavedStateManager::Instance;
    if (Input::KeyWentDown(Key::M))
        Move();
    if (Input::KeyWentDown(Key::R)) {
        saved.SetLevelIndex(0);
        InitComponents();
    }
    if (Input::KeyWentDown(Key::U))
        saved.SetLevelIndex(SaturatingAdd(saved.LevelIndex(), 1));
}

// A level that starts during an advance takes the camera, which the advance would go on dragging.
void SplineFollowerController::OnDisable()
{
    // The node is otherwise told by NodeReached when the sequence completes, so an advance that is
    // cut short marks it here.
    if (_sq.IsRunning() && _nodeAhead)
        _nodeAhead->MarkComplete();
    _sq.Kill();
}

void SplineFollowerController::InitComponents()
{
    // Move returns at once while a sequence runs, so the old one has to go first.
    _sq.Kill();
    _nodeAhead = nullptr;
    const bool atFirstLevel = SavedStateManager::Instance->LevelIndex() == std::ssize(_levelsContainer->Tutorials());
    if (atFirstLevel && _roadController->NodesStartOffset() >= 0)
        EnterRoad();
    else
        Move();
}

void SplineFollowerController::EnterRoad()
{
    const int firstPoint = _roadController->NodesStartOffset();
    const bool hasLeadIn = firstPoint > 0;
    // With road before the first node, the camera starts one step back and glides to road index 0
    // while the mark already stands there. Without it, the camera is simply placed and no sequence
    // is made.
    _camera->SetPosition(CameraPositionAt(hasLeadIn ? -1 : 0));
    UpdateFollower(_spline->PercentageAt(firstPoint));
    if (!hasLeadIn)
        return;

    _sq = Sequence(*this);
    MoveCamera(_sq, _cameraInitPosition);
    if (SplineNodeRenderer* node = NodeRendererAt(firstPoint))
        node->MarkComplete();
}

void SplineFollowerController::Move()
{
    if (_sq.IsRunning())
        return;

    // Comes before EndPointIndex, since renumbering changes the road index. For index 3 and start
    // offset 2, the move then runs from spline point 4 to point 5.
    _roadController->ReinitRenderersIfNeeded();
    const int roadIndex = _roadController->EndPointIndex();
    const int point = SaturatingAdd(roadIndex, _roadController->NodesStartOffset());
    const float from = _spline->PercentageAt(SaturatingAdd(point, -1));
    const float to = _spline->PercentageAt(point);

    _sq = Sequence(*this);
    if (_followerType == SplineFollowerType::Path) {
        GrowPath(from, to);
        _nodeAhead = NodeRendererAt(point);
        if (_nodeAhead)
            _sq.OnComplete([this] { _nodeAhead->NodeReached(); });
    } else {
        _sq.Append(Slide(*_splineFollower, from, to));
    }

    // The camera may have been left elsewhere, so it is put back at the previous node's view
    // before its tween starts. Converting to float before subtracting keeps the smallest int from
    // overflowing.
    _camera->SetPosition(CameraPositionAt(static_cast<float>(roadIndex) - 1));
    _camera->SetRotation(_initRotation);
    MoveCamera(_sq, CameraPositionAt(static_cast<float>(roadIndex)));
}

void SplineFollowerController::GrowPath(float from, float to)
{
    const auto drawUpTo = std::bind_front(&SplineDrawer::SetEnd, _pathGenerator.Get());
    // Appending starts at time 0 only because Move has just made the sequence. The line and the
    // particles share a duration and an ease, so the particles stay at the tip.
    _sq.Append(Tweens::Value(*_pathGenerator, from, to, _movementDuration, drawUpTo).Eased(_movementEase))
        .Insert(0, Slide(*_vfxFollower, from, to))
        .InsertCallback(0, [this] { SetTrailEmitting(true); })
        .InsertCallback(_movementDuration, [this] { SetTrailEmitting(false); });
}

Tween SplineFollowerController::Slide(SplineFollower& follower, float from, float to) const
{
    const auto standAt = std::bind_front(&SplineFollower::SetPercentage, &follower);
    return Tweens::Value(follower, from, to, _movementDuration, standAt).Eased(_movementEase);
}

void SplineFollowerController::MoveCamera(Sequence sq, Vec3 to)
{
    sq.Insert(0, Tweens::Move(*_camera, to, _movementDuration).Eased(_movementEase));
}

void SplineFollowerController::UpdateFollower(float percentage)
{
    if (_followerType == SplineFollowerType::Object) {
        _splineFollower->SetPercentage(percentage);
        return;
    }
    _pathGenerator->SetEnd(percentage);
    _vfxFollower->SetPercentage(percentage);
    SetTrailEmitting(false);
}

void SplineFollowerController::SetTrailEmitting(bool emitting)
{
    for (ParticleSystem* particles : _vfxFollower->Owner().FindAllInTree<ParticleSystem>())
        particles->SetEmitting(emitting);
}

Vec3 SplineFollowerController::CameraPositionAt(float roadIndex) const
{
    // Runs straight along the forward axis whatever the spline's bends; index -1 is one step
    // before the first node.
    return _cameraInitPosition + Axis::FORWARD * _roadController->VerticalDistance() * roadIndex;
}

SplineNodeRenderer* SplineFollowerController::NodeRendererAt(int point) const
{
    // The result is null both for a point with no node and for a node without a renderer, so
    // callers must check it.
    const SceneObject* node = _spline->NodeAt(point);
    return node ? node->FindInTree<SplineNodeRenderer>() : nullptr;
}

} // namespace Game::Scripts::Juice::Splines
