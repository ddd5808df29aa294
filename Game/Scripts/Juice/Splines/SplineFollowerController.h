#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {
class Spline;
class SplineDrawer;
class SplineFollower;
} // namespace Engine

class LevelsContainer;

namespace Game::Scripts::Juice::Splines {

class RoadController;
class SplineNodeRenderer;

enum class SplineFollowerType {
    Object, ///< A marker moves along the road.
    Path,   ///< The drawn path grows, with particles at its tip.
};

/// Takes the player's mark, and the camera with it, along the menu's road.
/// For development, M repeats the advance, R goes back to the first level, and U counts one level up.
class SplineFollowerController final : public Engine::Component {
public:
    static inline Engine::Ref<SplineFollowerController> Instance;

    static void Describe(Engine::Type<SplineFollowerController>& type);

    /// Advances from the previous level's node to the saved level's. Does nothing during an advance.
    void Move();
    /// Ends any advance, and shows the road for the saved level.
    void InitComponents();
    /// Puts the camera's move at the start of the sequence.
    void MoveCamera(Engine::Sequence sq, Engine::Vec3 to);
    void UpdateFollower(float percentage);

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

    void EnterRoad();
    void GrowPath(float from, float to);
    Engine::Tween Slide(Engine::SplineFollower& follower, float from, float to) const;
    void SetTrailEmitting(bool emitting);
    Engine::Vec3 CameraPositionAt(float roadIndex) const;
    SplineNodeRenderer* NodeRendererAt(int point) const;

    Engine::Ref<RoadController> _roadController;
    Engine::Ref<Engine::Spline> _spline;
    Engine::Ref<LevelsContainer> _levelsContainer;
    Engine::Ref<Engine::Transform> _camera;
    float _movementDuration = 1;
    Engine::Ease _movementEase = Engine::Ease::Unset;
    SplineFollowerType _followerType = SplineFollowerType::Object;
    Engine::Ref<Engine::SplineFollower> _splineFollower;
    Engine::Ref<Engine::SplineDrawer> _pathGenerator;
    Engine::Ref<Engine::SplineFollower> _vfxFollower;
    Engine::Sequence _sq;
    Engine::Ref<SplineNodeRenderer> _nodeAhead; ///< Where the path last set out for.
    Engine::Vec3 _cameraInitPosition;           ///< At road index 0.
    Engine::Quat _initRotation;
};

} // namespace Game::Scripts::Juice::Splines
