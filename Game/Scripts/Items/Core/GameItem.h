#pragma once

#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class Body;
class Collider;
class MeshRenderer;
} // namespace Engine

namespace Game::Scripts::Boosters {
class ItemTargetAnimation;
}

namespace Game::Scripts::Core::Sound {
class SoundProfile;
}

namespace Game::Scripts::Items {

class ItemsSettings;

/// One fruit: pooled, then held, then on the field, until it goes back to the pool or into a customer's hands.
/// Its template holds it kinematic with the collider disabled, and has the collider on the same object.
class GameItem final : public Engine::Component {
public:
    static void Describe(Engine::Type<GameItem>& type);

    /// A point of the quadratic curve from p0 to p2.
    static Engine::Vec3 CalculateBezierPoint(float t, Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2);

    ItemId GetItemId() const { return _itemId; }
    void SetItemId(ItemId itemId) { _itemId = itemId; }
    ItemType GetItemType() const { return _itemType; }
    void SetItemType(ItemType itemType) { _itemType = itemType; }

    /// World units.
    Engine::Vec3 ItemSize() const { return _itemSize; }
    void SetItemSize(Engine::Vec3 size) { _itemSize = size; }

    const Engine::Ref<Engine::Body>& Rigidbody() const { return _rigidbody; }
    void SetRigidbody(Engine::Ref<Engine::Body> body) { _rigidbody = std::move(body); }
    const Engine::Ref<Engine::MeshRenderer>& MeshFilter() const { return _meshFilter; }
    void SetMeshFilter(Engine::Ref<Engine::MeshRenderer> mesh) { _meshFilter = std::move(mesh); }
    const Engine::Ref<Engine::Collider>& ItemCollider() const { return _itemCollider; }
    void SetItemCollider(Engine::Ref<Engine::Collider> collider) { _itemCollider = std::move(collider); }

    /// The landing sound; may be null.
    const Engine::AssetRef<Core::Sound::SoundProfile>& Sound() const { return _sound; }
    void SetSound(Engine::AssetRef<Core::Sound::SoundProfile> sound) { _sound = std::move(sound); }

    /// When it last entered the field.
    Engine::UtcTime ActivationTime() const { return _activationTime; }
    void SetActivationTime(Engine::UtcTime time) { _activationTime = time; }

    /// From the start of its flight to a customer.
    bool IsPicked() const { return _isPicked; }
    void SetIsPicked(bool picked) { _isPicked = picked; }

    /// Once it has grown to its full size.
    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool visible) { _isVisible = visible; }
    void SetVisible() { _isVisible = true; }

    /// Whether it is on the field.
    bool IsInteractable() const { return _isVisible && _isInteractable; }

    /// Whether it has been on the field all the time since then. The pool reuses objects, so one that is on the field
    /// now may be another fruit than it was.
    bool IsOnFieldSince(Engine::UtcTime time) const { return IsInteractable() && _activationTime <= time; }

    /// That of its scene object.
    int InstanceId() const;

    void SetupSettings(const ItemsSettings& settings);

    /// Grows it to its full size and, with `activate`, puts it on the field. Ends early when cancelled.
    Engine::Task<> ShowItem(bool activate, bool isMergeShow, Engine::CancellationToken cancellation);

    /// Makes it a child of the target and flies it in an arc to the target's origin. Ends early when cancelled.
    Engine::Task<> PickItem(Engine::Ref<Engine::Transform> target, Engine::CancellationToken cancellation);

    /// Lets it fall and collide.
    void ActivateInteraction();

    /// Freezes it, and takes its target marker away.
    void DeactivateInteraction();

    /// Makes it as the pool hands it out: inactive, upright and of no size.
    void Reset();

    bool IsTargetVisible() const { return _isTargetVisible; }
    void SetTargetVisible(bool visible);

    /// Authoring: measures the model.
    void UpdateSize();

    /// Authoring: takes the present scale as the one on the field.
    void UpdateItemScale();

private:
    void Update() override;

    /// Each gives whether the item got to its full size.
    Engine::Task<bool> GrowAfterMerge(Engine::CancellationToken cancellation);
    Engine::Task<bool> GrowInHand(Engine::CancellationToken cancellation);

    ItemId _itemId = ItemId::None;
    ItemType _itemType = ItemType::None;
    Engine::Vec3 _itemSize;
    Engine::Ref<Engine::Body> _rigidbody;
    Engine::Ref<Engine::MeshRenderer> _meshFilter;
    Engine::Ref<Engine::Collider> _itemCollider;
    Engine::AssetRef<Core::Sound::SoundProfile> _sound;
    Engine::Vec3 _itemScale;       ///< Local, on the field.
    Engine::Vec3 _pickScale;       ///< Local, at the end of a flight.
    Engine::Vec3 _pickEulerAngles; ///< World, at the end of a flight.
    Engine::Ref<Boosters::ItemTargetAnimation> _targetView;

    Engine::UtcTime _activationTime;
    Engine::Curve _movingCurve;
    Engine::Curve _resizingWhenMovingCurve;
    float _movingCurveSize = 0;
    float _pickSpeed = 0;
    float _mergeShowSpeed = 0;
    Engine::Curve _mergeShowCurve;
    float _punchScaleDuration = 0;
    Engine::Ease _punchScaleEase = Engine::Ease::Unset;
    bool _isPicked = false;
    bool _isVisible = false;
    bool _isInteractable = false;
    bool _isTargetVisible = false;
};

} // namespace Game::Scripts::Items
