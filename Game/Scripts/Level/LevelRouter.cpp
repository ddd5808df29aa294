/*
 * Turns level events and a check after each update into pick, booster, win and lose actions.
 * Adapter events pass to the boosters system, while TryPickMoreItems walks the field items and
 * starts at most one action, as a detached task that goes on over later frames. Those tasks and
 * the walk share two records: _pickingTracking maps an item's instance id to a customer's, and
 * _calledCharacters holds customers whose first fruit is still on its way. Resolve must run before
 * Initialize, and Dispose cancels the lifetime token that the tasks watch after their waits.
 */
#include "Game/Scripts/Level/LevelRouter.h"

#include "Game/Scripts/Boosters/IBoostersSystem.h"
#include "Game/Scripts/Characters/Core/GameCharacter.h"
#include "Game/Scripts/Characters/Core/ICharactersSystem.h"
#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Items/Core/IItemsSystem.h"
#include "Game/Scripts/Level/ILevelAdapter.h"
#include "Game/Scripts/PlayerInput/IPlayerInputHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Waits.h"

namespace Game::Scripts::Levels {

using namespace Engine;

using Boosters::BoosterType;
using Characters::GameCharacter;
using Items::GameItem;
using PickResult = Core::Result<Core::Unit>;

/// In a reservation, in place of a customer's instance id.
static constexpr int NOT_YET_CHOSEN = 0;

void LevelRouter::Resolve(Core::InstanceContainer& container)
{
    _itemsSystem = container.Get<Items::IItemsSystem>();
    _charactersSystem = container.Get<Characters::ICharactersSystem>();
    _levelAdapter = container.Get<ILevelAdapter>();
    _boostersSystem = container.Get<Boosters::IBoostersSystem>();
    // Keep this one last: Dispose takes a set handler as proof that everything above was resolved
    // too.
    _playerInputHandler = container.Get<PlayerInput::IPlayerInputHandler>();
}

void LevelRouter::Initialize()
{
    _levelAdapter->BoosterUsed.Subscribe(this, &LevelRouter::OnBoosterUsed);
    _levelAdapter->BoosterSelected.Subscribe(this, &LevelRouter::OnBoosterSelected);
    _levelAdapter->BoosterReseted.Subscribe(this, &LevelRouter::OnBoosterReseted);
    _levelAdapter->BoosterStarted.Subscribe(this, &LevelRouter::OnBoosterStarted);
    _levelAdapter->BoosterFinished.Subscribe(this, &LevelRouter::OnBoosterFinished);
    _itemsSystem->LevelFilled.Subscribe(this, &LevelRouter::OnLevelFilled);
    _itemsSystem->ItemRemoved.Subscribe(this, &LevelRouter::OnItemRemoved);

    // The controls stay off until ActivateLevel has waited 500 / 1000.0f = 0.5 seconds.
    SetControlsEnabled(false);
    ActivateLevel().Forget();
}

void LevelRouter::Dispose()
{
    if (!_playerInputHandler)
        return; // A faulty level never got to resolve it, and has started nothing.

    _levelAdapter->BoosterUsed.Unsubscribe(this, &LevelRouter::OnBoosterUsed);
    _levelAdapter->BoosterSelected.Unsubscribe(this, &LevelRouter::OnBoosterSelected);
    _levelAdapter->BoosterReseted.Unsubscribe(this, &LevelRouter::OnBoosterReseted);
    _levelAdapter->BoosterStarted.Unsubscribe(this, &LevelRouter::OnBoosterStarted);
    _levelAdapter->BoosterFinished.Unsubscribe(this, &LevelRouter::OnBoosterFinished);
    _itemsSystem->LevelFilled.Unsubscribe(this, &LevelRouter::OnLevelFilled);
    _itemsSystem->ItemRemoved.Unsubscribe(this, &LevelRouter::OnItemRemoved);
    // Tasks started with Forget have no other owner, so this token is what tells them to stop.
    _lifetimeCancellation.Cancel();
}

Task<> LevelRouter::ActivateLevel()
{
    const bool waited = co_await Delay(LEVEL_START_DELAY_MS / 1000.0f, _lifetimeCancellation.Token());
    Log::Info("Level Activated!");
    if (waited)
        SetControlsEnabled(true);
}

void LevelRouter::SetControlsEnabled(bool enabled)
{
    _itemsSystem->SetItemsEnabled(enabled);
    _playerInputHandler->SetInputEnabled(enabled);
}

// The controls go off before the booster logic begins and come back in OnBoosterFinished or
// OnBoosterReseted.
void LevelRouter::OnBoosterSelected(BoosterType type)
{
    SetControlsEnabled(false);
    _boostersSystem->InitializeBoosterLogic(type, _lifetimeCancellation.Token()).Forget();
}

void LevelRouter::OnBoosterStarted(BoosterType type)
{
    _boostersSystem->StartBoosterLogic(type, _lifetimeCancellation.Token()).Forget();
}

void LevelRouter::OnBoosterUsed(BoosterType type, ItemRef item)
{
    _boostersSystem->UseBoosterLogic(type, std::move(item), _lifetimeCancellation.Token()).Forget();
}

// The finishing logic is not awaited, so the controls are back while it may still be running.
void LevelRouter::OnBoosterFinished(BoosterType type)
{
    SetControlsEnabled(true);
    _boostersSystem->FinishBoosterLogic(type, _lifetimeCancellation.Token()).Forget();
}

void LevelRouter::OnBoosterReseted()
{
    SetControlsEnabled(true);
    _boostersSystem->ResetBoosters();
}

void LevelRouter::OnLevelFilled()
{
    Log::Info("LOSE!");
    _levelAdapter->Lose();
    _itemsSystem->SetItemsEnabled(false);
}

// An item can leave the field by other ways than a pick, and its entry must go with it. Erasing an
// id that has no entry does nothing.
void LevelRouter::OnItemRemoved(const GameItem& item)
{
    _pickingTracking.erase(item.InstanceId());
}

// Releasing a filled customer comes before any item. After that the first item for which a rule
// acts ends the walk, and the remaining items wait for a later frame.
void LevelRouter::TryPickMoreItems()
{
    if (TryReleaseCharacter())
        return;

    // Acting changes the lists that are being walked, so every walk ends with the first action.
    for (GameItem& item : _itemsSystem->GetPickableFieldItems()) {
        if (item.IsPicked())
            continue;

        const auto reservation = _pickingTracking.find(item.InstanceId());
        const bool isReserved = reservation != _pickingTracking.end();
        // The condition reads as reserved ? hand over : (reserve or call). An item with an entry
        // is therefore never reserved or called again, and that includes one marked
        // NOT_YET_CHOSEN, which matches no customer as long as 0 is not a real instance id.
        if (isReserved ? TryHandOver(item, reservation->second) : TryReserve(item) || TryCallCharacter(item))
            return;
    }
}

// The IsReleasing test keeps later frames from starting a second release for a customer who is
// still in the list.
bool LevelRouter::TryReleaseCharacter()
{
    for (const CharacterRef& character : _charactersSystem->GetPickingCharacters()) {
        if (character->IsFilled() && !character->IsReleasing()) {
            CheckCharacterGoals(character, _lifetimeCancellation.Token()).Forget();
            return true;
        }
    }
    return false;
}

// Acts only for the customer named in the reservation. If that one is not ready, the entry stays
// and the item is tried again in a later frame.
bool LevelRouter::TryHandOver(GameItem& item, int characterId)
{
    for (const CharacterRef& character : _charactersSystem->GetPickingCharacters()) {
        if (character->InstanceId() == characterId && character->IsFinished() && WantsMore(*character)) {
            PickItemFromFinish(item, character, _lifetimeCancellation.Token()).Forget();
            return true;
        }
    }
    return false;
}

// The first matching customer in the list gets the item. Reservations do not count in WantsMore,
// so more fruit can be reserved than the order needs; CountItem frees the surplus once the order
// is full.
bool LevelRouter::TryReserve(const GameItem& item)
{
    for (const CharacterRef& character : _charactersSystem->GetPickingCharacters()) {
        if (character->CharacterTarget() == item.GetItemId() && WantsMore(*character)) {
            _pickingTracking[item.InstanceId()] = character->InstanceId();
            return true;
        }
    }
    return false;
}

// Returns true as soon as the call is started. Whether a customer really came is known only inside
// the task.
bool LevelRouter::TryCallCharacter(GameItem& item)
{
    if (!_charactersSystem->CanPickItem(item.GetItemId()))
        return false;

    TryPickItemInternal(item, _lifetimeCancellation.Token()).Forget();
    return true;
}

// Asks for a customer, records who it is, then runs the delivery. The linked source stops the work
// when either the caller's token or the level's own is cancelled.
Task<PickResult> LevelRouter::TryPickItemInternal(ItemRef item, CancellationToken cancellation)
{
    const auto pick = CancellationSource::LinkedTo({cancellation, _lifetimeCancellation.Token()});
    // Despite its name this is the instance id, the key of _pickingTracking. GetItemId gives the
    // kind of item that is compared with a customer's target.
    const int itemId = item->InstanceId();
    // Marks the item before the first wait, so that the walk in later frames does not call a
    // second customer for it.
    _pickingTracking[itemId] = NOT_YET_CHOSEN;

    const auto called = co_await _charactersSystem->TryPickItem(item->GetItemId(), pick.Token());
    // Must come before Value is read. Erasing the entry lets a later frame try the item again.
    if (pick.IsCancelled() || called.IsError()) {
        _pickingTracking.erase(itemId);
        co_return pick.IsCancelled() ? PickResult::Cancelled() : PickResult::FromError(called.Error());
    }

    const CharacterRef character = called.Value();
    _pickingTracking[itemId] = character->InstanceId();
    // From here until PickItemFromField counts the fruit, WantsMore treats it as part of this
    // customer's order.
    _calledCharacters.insert(character->InstanceId());
    co_await PickItemFromField(item, character, pick.Token());
    co_return PickResult::FromValue(Core::Unit::Default());
}

// The fruit goes to the customer's cell first, then waits for the walk to end, and only then moves
// into the customer's slot. Cancellation is tested after each wait, before any more state is
// touched.
Task<> LevelRouter::PickItemFromField(ItemRef item, CharacterRef character, CancellationToken cancellation)
{
    // Without a waiting place the fruit waits where it is, so the result changes nothing.
    std::ignore = co_await _itemsSystem->PickItem(item, character->Cell()->CellPosition, cancellation);
    if (cancellation.IsCancelled())
        co_return;

    co_await character->MovementTaskSource().value().Completion(cancellation);
    if (cancellation.IsCancelled() || !character || !character->MovementTaskSource().value().HasSucceeded())
        co_return;

    const Ref<Transform> slot = character->GetItemRoot();
    // Erase before counting, or the same fruit would count twice in WantsMore. With a target of 2
    // and a current amount of 1, 1 + 1 < 2 fails and the reservations would be dropped one fruit
    // too early.
    _calledCharacters.erase(character->InstanceId());
    CountItem(*character);
    co_await item->PickItem(slot, cancellation);
    if (cancellation.IsCancelled())
        co_return;

    // Has no effect when this fruit filled the order, since CountItem has then dropped the entry
    // already.
    _pickingTracking.erase(item->InstanceId());
    item->GetTransform().SetParent(&*slot);
    // Set after the parent, so that zero means the origin of the slot.
    item->GetTransform().SetLocalPosition(Vec3{0});
}

// For a customer who is already at the counter. The fruit is counted before it flies, so that a
// later frame does not send another one for the same last place.
Task<> LevelRouter::PickItemFromFinish(ItemRef item, CharacterRef character, CancellationToken cancellation)
{
    CountItem(*character);
    std::ignore = co_await _itemsSystem->PickItem(item, character->GetItemRoot(), cancellation);
    if (!cancellation.IsCancelled())
        _pickingTracking.erase(item->InstanceId());
}

// ReleaseCharacter reports whether this was the last customer, and that answer decides the win. A
// failed release is logged and never counts as a win.
Task<> LevelRouter::CheckCharacterGoals(CharacterRef character, CancellationToken cancellation)
{
    const Core::Result<bool> wasLast = co_await _charactersSystem->ReleaseCharacter(character, cancellation);
    if (cancellation.IsCancelled())
        co_return;

    if (wasLast.IsError()) {
        Log::Error("{}", wasLast.Error());
    } else if (wasLast.Value() && !_levelWasFinished) {
        // Set before Win is called, so another release that also reports the last customer cannot
        // declare a second win.
        _levelWasFinished = true;
        _levelAdapter->Win();
        _itemsSystem->SetItemsEnabled(false);
        Log::Info("Level finished!!!");
    }
}

// A customer is in the set at most once, so at most one fruit is added. With a target of 1 and a
// called fruit, 0 + 1 < 1 is false and nothing more is reserved; with a target of 3, 0 + 1 < 3
// leaves the order open.
bool LevelRouter::WantsMore(const GameCharacter& character) const
{
    const int onItsWay = _calledCharacters.contains(character.InstanceId()) ? 1 : 0;
    return character.CurrentAmount() + onItsWay < character.TargetAmount();
}

void LevelRouter::CountItem(GameCharacter& character)
{
    character.SetItemPicked();
    // Nobody leaves before this, so no reservation outlives its customer.
    if (!WantsMore(character))
        DropReservationsOf(character);
}

// An entry for a customer who has left would match nobody in TryHandOver and would block its item
// for good. Once erased, the item is free for another customer.
void LevelRouter::DropReservationsOf(const GameCharacter& character)
{
    std::erase_if(_pickingTracking, [id = character.InstanceId()](const auto& entry) { return entry.second == id; });
}

} // namespace Game::Scripts::Levels
