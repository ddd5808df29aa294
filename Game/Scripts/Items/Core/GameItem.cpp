/*
 * Runs a fruit's life on its scene object: it copies the level's settings, grows to full size,
 * takes part in physics, flies to a target and is reset for reuse. SetupSettings has to come
 * before ShowItem and PickItem, whose speeds, curves and durations it fills in. The two animations
 * are coroutines that step once a frame or wait out a tween, and check after waiting that the
 * component is still alive. ShowItem sets _isVisible and ActivateInteraction sets _isInteractable;
 * the fruit counts as on the field when both hold.
 */
#include "Game/Scripts/Items/Core/GameItem.h"

#include "Game/Scripts/Boosters/ItemTargetAnimation.h"
#include "Game/Scripts/Core/Sound/SoundProfile.h"
#include "Game/Scripts/Items/Core/ItemsSettings.h"

#include "Engine/Data/Type.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<GameItem> REGISTRATION;

static constexpr float FULL_SIZE_TOLERANCE = 0.01f;
static constexpr float SHOW_MARGIN_SECONDS = 0.05f; ///< So that the tween is surely over.

void GameItem::Describe(Type<GameItem>& type)
{
    type.Field("itemId", &GameItem::_itemId)
        .Field("itemType", &GameItem::_itemType)
        .Field("itemSize", &GameItem::_itemSize)
        .Field("rigidbody", &GameItem::_rigidbody)
        .Field("meshFilter", &GameItem::_meshFilter)
        .Field("itemCollider", &GameItem::_itemCollider)
        .Field("sound", &GameItem::_sound)
        .Field("itemScale", &GameItem::_itemScale)
        .Field("pickScale", &GameItem::_pickScale)
        .Field("pickEulerAngles", &GameItem::_pickEulerAngles)
        .Field("targetView", &GameItem::_targetView)
        .Method("UpdateSize", &GameItem::UpdateSize)
        .Method("UpdateItemScale", &GameItem::UpdateItemScale);
}

// The weights add up to 1 for each t: at t = 0.5 they are 0.25, 0.5 and 0.25. t is not clamped, so
// a value beyond 0 to 1 runs past the ends.
Vec3 GameItem::CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2)
{
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

int GameItem::InstanceId() const
{
    return Owner().InstanceId();
}

// Clears _isPicked too, since a pooled object may have flown before. With _pickSpeed left at 0,
// the loop in PickItem would make no progress.
void GameItem::SetupSettings(const ItemsSettings& settings)
{
    _isPicked = false;
    _movingCurve = settings.PickingMovementCurve;
    _resizingWhenMovingCurve = settings.PickingMovementResizingCurve;
    _movingCurveSize = settings.PickingMovementCurveSize;
    _pickSpeed = settings.ItemPickSpeed;
    _mergeShowSpeed = settings.ItemMergeShowSpeed;
    _mergeShowCurve = settings.ItemMergeShowCurve;
    _punchScaleDuration = settings.ShowScaleDuration;
    _punchScaleEase = settings.ShowScaleEase;
}

Task<> GameItem::ShowItem(bool activate, bool isMergeShow, CancellationToken cancellation)
{
    Owner().SetActive(true);
    Task<bool> growth = isMergeShow ? GrowAfterMerge(cancellation) : GrowInHand(cancellation);
    if (!co_await growth)
        co_return;

    _isVisible = true;
    if (activate)
        ActivateInteraction();
}

Task<bool> GameItem::GrowAfterMerge(CancellationToken cancellation)
{
    Transform& transform = GetTransform();
    float progress = 0;
    // Ends on the scale reached, not on progress, so a curve that levels off below 1 keeps it
    // running. For a scale of (1, 1, 1), a curve value of 0.99 leaves a distance of about 0.017
    // and goes on; 0.995 leaves about 0.009 and stops.
    while (glm::distance(transform.LocalScale(), _itemScale) > FULL_SIZE_TOLERANCE && !cancellation.IsCancelled()) {
        progress += Time::Delta() * _mergeShowSpeed;
        transform.SetLocalScale(_itemScale * Clamp01(_mergeShowCurve.Evaluate(progress)));
        if (!co_await NextFrame(cancellation) || !IsAlive())
            co_return false;
    }
    transform.SetLocalScale(_itemScale);
    co_return true;
}

Task<bool> GameItem::GrowInHand(CancellationToken cancellation)
{
    // The tween is not awaited; the delay below stands in for its end.
    Tweens::Scale(GetTransform(), _itemScale, _punchScaleDuration).Eased(_punchScaleEase);
    co_return co_await Delay(_punchScaleDuration + SHOW_MARGIN_SECONDS, cancellation) && IsAlive();
}

Task<> GameItem::PickItem(Ref<Transform> target, CancellationToken cancellation)
{
    _isPicked = true;
    Transform& transform = GetTransform();
    transform.SetParent(&*target);

    const Vec3 destination{0};
    // Read after the change of parent, so that it is in the target's space, where the destination
    // is the origin.
    const Vec3 start = transform.LocalPosition();
    // The midpoint with its height multiplied. From (2, 4, 0) with a size of 3 it is (1, 6, 0),
    // and the path is at height 4 halfway instead of 2.
    const Vec3 control = Lerp(start, destination, 0.5f) * Vec3{1, _movingCurveSize, 1};
    const Vec3 startEuler = transform.Euler();
    const Vec3 startScale = transform.LocalScale();

    float progress = 0;
    while (progress < 1 && !cancellation.IsCancelled()) {
        progress += Time::Delta() * _pickSpeed;
        const float resized = Clamp01(_resizingWhenMovingCurve.Evaluate(progress));
        transform.SetLocalPosition(CalculateBezierPoint(_movingCurve.Evaluate(progress), start, control, destination));
        transform.SetEuler(Lerp(startEuler, _pickEulerAngles, resized));
        transform.SetLocalScale(Lerp(startScale, _pickScale, resized));
        if (!co_await NextFrame(cancellation) || !IsAlive())
            co_return;
    }
    // The movement curve need not give exactly 1 on the last step, so the position is set
    // outright.
    transform.SetLocalPosition(destination);
}

void GameItem::ActivateInteraction()
{
    _activationTime = Time::UtcNow();
    _isInteractable = true;
    _itemCollider->SetEnabled(true);
    _rigidbody->SetKinematic(false);
}

void GameItem::DeactivateInteraction()
{
    _isInteractable = false;
    _itemCollider->SetEnabled(false);
    _rigidbody->SetKinematic(true);
    SetTargetVisible(false);
}

void GameItem::Reset()
{
    // Comes first, so that the marker is a child of the fruit again before the fruit is switched
    // off and shrunk.
    SetTargetVisible(false);
    Owner().SetActive(false);
    GetTransform().SetLocalScale(Vec3{0});
    GetTransform().SetLocalEuler(Vec3{0});
    _isVisible = false;
}

void GameItem::SetTargetVisible(bool visible)
{
    _targetView->Owner().SetActive(visible);
    _isTargetVisible = visible;

    // A shown marker stands beside the fruit in the hierarchy, so that it does not roll with it.
    Transform* parent = visible ? GetTransform().Parent() : &GetTransform();
    if (Transform& marker = _targetView->GetTransform(); marker.Parent() != parent)
        marker.SetParent(parent);
}

void GameItem::UpdateSize()
{
    // Multiplied axis by axis: a model 2 units wide at a world scale of 0.5 gives 1. Rotation is
    // left out.
    _itemSize = _meshFilter->GetModel()->GetBounds().Size() * GetTransform().WorldScale();
}

void GameItem::UpdateItemScale()
{
    _itemScale = GetTransform().LocalScale();
}

void GameItem::Update()
{
    if (!_isTargetVisible)
        return;

    // While shown, the marker is not a child of the fruit, so its position has to be copied each
    // frame.
    Transform& marker = _targetView->GetTransform();
    marker.SetPosition(GetTransform().Position() + _targetView->Offset);
    marker.SetEuler(_targetView->Euler);
}

} // namespace Game::Scripts::Items
