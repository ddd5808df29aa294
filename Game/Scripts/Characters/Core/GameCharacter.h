#pragma once

#include "Game/Scripts/Characters/CharactersMovement/CharacterCellEntity.h"
#include "Game/Scripts/Characters/Core/CharacterType.h"
#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Core/Curve.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Waits.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class Animator;
class MeshRenderer;
class NavigationAgent;
class WorldLabel;
} // namespace Engine

namespace Game::Scripts::Characters {

/// A customer who wants some fruit of one kind: waits in the queue, walks to the counter, is served and leaves.
/// Its animator has a float "Speed", and a second layer for carrying.
class GameCharacter : public Engine::Component {
public:
    using MovedCallback = std::function<void(GameCharacter&)>;

    static void Describe(Engine::Type<GameCharacter>& type);

    const Engine::Ref<Engine::WorldLabel>& AmountLabel() const { return _amountLabel; }
    const Engine::Ref<Engine::Animator>& GetAnimator() const { return _animator; }
    const Engine::Ref<Engine::NavigationAgent>& NavAgent() const { return _navAgent; }
    const Engine::Ref<Engine::MeshRenderer>& GetMeshRenderer() const { return _meshRenderer; }
    CharacterType GetCharacterType() const { return _characterType; }
    const std::vector<Engine::Ref<Engine::Transform>>& ItemRoots() const { return _itemRoots; }

    /// That of its scene object; 0 until it has been active.
    int InstanceId() const { return _instanceId; }

    Items::ItemId CharacterTarget() const { return _characterTarget; }
    int TargetAmount() const { return _targetAmount; }
    int CurrentAmount() const { return _currentAmount; }
    bool IsFilled() const { return _currentAmount >= _targetAmount; }

    /// On the way to a picking cell.
    bool IsGoingToFinish() const { return _isGoingToFinish; }
    void SetIsGoingToFinish(bool going) { _isGoingToFinish = going; }

    /// From its arrival there on.
    bool IsFinished() const { return _isFinished; }
    void SetIsFinished(bool finished) { _isFinished = finished; }

    /// From the moment it starts to leave.
    bool IsReleasing() const { return _isReleasing; }
    void SetIsReleasing(bool releasing) { _isReleasing = releasing; }

    /// Where it stands or is walking to; nothing while it has no place.
    const std::optional<CharacterCellEntity>& Cell() const { return _cell; }
    void ClearCell() { _cell.reset(); }

    /// The outcome of the latest walk; nothing after an instant move.
    const std::optional<Engine::CompletionSource>& MovementTaskSource() const { return _movementTaskSource; }
    bool IsMoving() const { return _movementTaskSource && !_movementTaskSource->IsCompleted(); }

    /// `defaultCell` asks the queue for a particular place.
    virtual void Setup(Items::ItemId characterTarget, int targetAmount, std::optional<Engine::Vec2Int> defaultCell);

    /// Cancels the previous walk. `onMoved` may be null; after a walk it is called even if that was cancelled.
    virtual Engine::Task<> MoveTo(CharacterCellEntity cell, bool instantly, Engine::CancellationToken cancellation,
                                  MovedCallback onMoved);

    /// Shows what it wants, if it has hidden that so far. The queue does this when it sends the customer to the
    /// counter, because fruit starts for the counter on its behalf at once.
    virtual void Reveal() {}

    /// Takes the next carry slot, or the last one again, and lifts the arms.
    Engine::Transform& GetItemRoot();

    /// Counts one fruit as received.
    void SetItemPicked();

protected:
    virtual void OnMovedToCell() {}
    virtual void UpdateAmountLabel() {}

    /// Shows how many are still missing, unless it wanted only one.
    void ShowRemainingAmount();

    /// Dresses it in the material of the fruit that it wants.
    void ShowTarget();

private:
    void OnCreate() override;
    void Update() override;

    void EndWalk();
    void HeadFor(Engine::Vec3 target);
    Engine::Task<> JumpTo(Engine::Vec3 target, Engine::CancellationToken cancellation, MovedCallback onMoved);
    Engine::Task<> WalkTo(Engine::Vec3 target, Engine::CancellationToken cancellation, MovedCallback onMoved);
    Engine::Task<> TrackArrival(Engine::Vec3 destination, Engine::CancellationToken cancellation);

    /// One frame of the turn towards the counter. True once it faces it.
    bool TurnToCounter();

    std::vector<Engine::Ref<Engine::Transform>> _itemRoots;
    float _rotationSpeed = 0;
    Engine::Curve _rotationCurve; ///< The degrees of one frame's turn, by its seconds times the speed.
    float _rotationOffset = 0;    ///< Degrees from which the turn snaps to its end.
    Engine::Ref<Engine::WorldLabel> _amountLabel;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::NavigationAgent> _navAgent;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    CharacterType _characterType = CharacterType::Default;

    Items::ItemId _characterTarget = Items::ItemId::None;
    int _targetAmount = 0;
    int _currentAmount = 0;
    int _instanceId = 0;
    bool _isGoingToFinish = false;
    bool _isFinished = false;
    bool _isReleasing = false;
    std::optional<CharacterCellEntity> _cell;
    std::optional<Engine::CompletionSource> _movementTaskSource;
    std::size_t _itemIndex = 0;
    std::optional<Engine::CancellationSource> _movementCancellationSource;
};

} // namespace Game::Scripts::Characters
