/*
 * Moves a character between cells, by a jump or a walk, and keeps its carry slots, count and label
 * up to date. MoveTo ends the running walk, stores the new cell and hands over to JumpTo or
 * WalkTo. A walk steers by the navigation agent, then turns the character itself until its heading
 * is 0. Two optional fields belong to the latest walk: one cancels it, the other holds the outcome
 * that IsMoving reads. Subclasses join in through OnMovedToCell and UpdateAmountLabel.
 */
#include "Game/Scripts/Characters/Core/GameCharacter.h"

#include "Game/Scripts/Core/Singleton.h"
#include "Game/Scripts/Items/Core/ItemsColors.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/Type.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/WorldLabel.h"

namespace Game::Scripts::Characters {

using namespace Engine;

static const Registration<GameCharacter> REGISTRATION;

static constexpr AnimatorKey SPEED = "Speed";
static constexpr int CARRYING_LAYER = 1;
static constexpr float SMALLEST_TURN = 0.1f; ///< Degrees.

void GameCharacter::Describe(Type<GameCharacter>& type)
{
    type.Field("itemRoots", &GameCharacter::_itemRoots)
        .Field("rotationSpeed", &GameCharacter::_rotationSpeed)
        .Field("rotationCurve", &GameCharacter::_rotationCurve)
        .Field("rotationOffset", &GameCharacter::_rotationOffset)
        .Field("amountLabel", &GameCharacter::_amountLabel)
        .Field("animator", &GameCharacter::_animator)
        .Field("navAgent", &GameCharacter::_navAgent)
        .Field("meshRenderer", &GameCharacter::_meshRenderer)
        .Field("characterType", &GameCharacter::_characterType);
}

void GameCharacter::Setup(Items::ItemId characterTarget, int targetAmount, std::optional<Vec2Int> defaultCell)
{
    _itemIndex = 0;
    _characterTarget = characterTarget;
    _targetAmount = targetAmount;
    // Without a default cell the present one stays as it is.
    if (defaultCell)
        _cell = CharacterCellEntity{.CellPosition = *defaultCell};
    UpdateAmountLabel();
}

Task<> GameCharacter::MoveTo(CharacterCellEntity cell, bool instantly, CancellationToken cancellation,
                             MovedCallback onMoved)
{
    // The old walk must end before `_cell` changes, and `_cell` must be set before either kind of
    // move, because OnMovedToCell may read it.
    EndWalk();
    _cell = cell;
    if (instantly)
        return JumpTo(cell.CellWorldPosition(), std::move(cancellation), std::move(onMoved));
    return WalkTo(cell.CellWorldPosition(), std::move(cancellation), std::move(onMoved));
}

Transform& GameCharacter::GetItemRoot()
{
    // The index goes on counting while the slot stops at the last: with 3 roots, the calls give 0,
    // 1, 2, 2. An empty list makes at() throw.
    Transform& slot = *_itemRoots.at(std::min(_itemIndex++, _itemRoots.size() - 1));
    _animator->SetLayerWeight(CARRYING_LAYER, 1);
    return slot;
}

void GameCharacter::SetItemPicked()
{
    ++_currentAmount;
    UpdateAmountLabel();
}

void GameCharacter::ShowRemainingAmount()
{
    // With a target of 3 and 1 received the label reads "2"; at 3 received it is empty, and a
    // target of 1 leaves it empty throughout.
    const int remaining = _targetAmount - _currentAmount;
    _amountLabel->SetText(_targetAmount >= 2 && remaining >= 1 ? std::to_string(remaining) : "");
}

void GameCharacter::ShowTarget()
{
    _meshRenderer->SetMaterial(Core::Singleton<Items::ItemsColors>::Instance()->GetMaterial(_characterTarget));
}

void GameCharacter::OnCreate()
{
    _instanceId = Owner().InstanceId();
}

void GameCharacter::Update()
{
    _animator->SetFloat(SPEED, glm::length(_navAgent->Velocity()));
}

void GameCharacter::EndWalk()
{
    // Both fields are emptied before anything is cancelled, so code that reacts to the
    // cancellation already finds IsMoving() false.
    if (auto source = std::exchange(_movementCancellationSource, std::nullopt))
        source->Cancel();
    if (auto outcome = std::exchange(_movementTaskSource, std::nullopt))
        outcome->Cancel();
}

void GameCharacter::HeadFor(Vec3 target)
{
    _navAgent->SetEnabled(true);
    _navAgent->SetDestination(target);
}

Task<> GameCharacter::JumpTo(Vec3 target, CancellationToken cancellation, MovedCallback onMoved)
{
    // A jump counts as arrived at once, before the position changes; a walk calls this hook only
    // at its end.
    OnMovedToCell();
    // The agent is off while the position is set, then gets the new place as its destination for
    // one frame.
    _navAgent->SetEnabled(false);
    GetTransform().SetPosition(target);
    HeadFor(target);
    // EndWalk does not stop this wait, and the object may be gone after it, hence the test before
    // any member is used. A jump that is cut short here does not call `onMoved`.
    if (!co_await NextFrame(cancellation) || !IsAlive())
        co_return;

    // A walk that has begun in the meantime needs the agent.
    if (!IsMoving())
        _navAgent->SetEnabled(false);
    if (onMoved)
        onMoved(*this);
}

Task<> GameCharacter::WalkTo(Vec3 target, CancellationToken cancellation, MovedCallback onMoved)
{
    // A later move replaces the fields, so this walk keeps to its own copies.
    CompletionSource outcome;
    // Three things can stop the walk: the caller's token, the destruction of the owner, and
    // EndWalk through the stored source.
    const auto walk = CancellationSource::LinkedTo({cancellation, CancellationToken::OnDestructionOf(Owner())});
    _movementTaskSource = outcome;
    _movementCancellationSource = walk;

    HeadFor(target);
    co_await TrackArrival(target, walk.Token());
    if (walk.IsCancelled()) {
        outcome.Cancel();
    } else {
        // The hook runs before the outcome succeeds, so whoever waits for the outcome finds the
        // arrival already dealt with.
        OnMovedToCell();
        outcome.Succeed();
    }
    if (onMoved)
        onMoved(*this);
}

Task<> GameCharacter::TrackArrival(Vec3 destination, CancellationToken cancellation)
{
    do {
        // Taking over its own height leaves only the horizontal distance. Otherwise a character 1
        // above its target could never come within a stopping distance of 0.5.
        destination.y = GetTransform().Position().y;
        if (!co_await NextFrame(cancellation))
            co_return;
    } while (glm::distance(GetTransform().Position(), destination) > _navAgent->StoppingDistance());

    // Only the turn is left, and TurnToCounter writes the rotation directly.
    _navAgent->SetEnabled(false);
    while (!TurnToCounter()) {
        if (!co_await NextFrame(cancellation))
            co_return;
    }
}

bool GameCharacter::TurnToCounter()
{
    Transform& transform = GetTransform();
    const float angle = AngleBetween(transform.Euler().y, 0);
    // The lower bound lets the turn end even with an offset of 0, where rounding could keep the
    // angle from ever being exactly 0. An offset of 5 snaps from 5 degrees on.
    if (std::abs(angle) <= std::max(_rotationOffset, SMALLEST_TURN)) {
        transform.SetEuler(Vec3{0});
        return true;
    }

    // The cap prevents overshooting after a long frame: with 4 degrees left and a curve value of
    // 9, it turns by 4. The curve has to give more than 0, or the walk goes on until it is
    // cancelled.
    const float step = std::min(_rotationCurve.Evaluate(_rotationSpeed * Time::Delta()), std::abs(angle));
    transform.SetEuler(transform.Euler() + Axis::UP * std::copysign(step, angle));
    return false;
}

} // namespace Game::Scripts::Characters
