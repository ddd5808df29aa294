/*
 * Turns finger input into the movement and release of one held fruit. SetDropItem puts a
 * DragableItem on the fruit, the input handlers steer it through that component, and Release takes
 * it off again and reports the drop. CanMoveItem guards both drag and release, so input without a
 * fruit, or during a glide, has no effect. Resolve must run before Initialize, which reads the
 * settings and subscribes to the input.
 */
#include "Game/Scripts/Items/ItemsDropping/DropController.h"

#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Core/Singleton.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Items/Core/ItemsColors.h"
#include "Game/Scripts/Items/Core/ItemsSettings.h"
#include "Game/Scripts/Items/ItemsDropping/DragableItem.h"
#include "Game/Scripts/Items/ItemsDropping/DropAimView.h"
#include "Game/Scripts/Items/ItemsSpawning/ItemsSpawningSettings.h"
#include "Game/Scripts/Level/LevelComponents.h"
#include "Game/Scripts/PlayerInput/IPlayerInputHandler.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Items {

using namespace Engine;

/// Throws when there is none.
static const Camera& MainCamera()
{
    return *Ref<Camera>(Camera::Main());
}

void DropController::Resolve(Core::InstanceContainer& container)
{
    _spawningSettings = container.Get<ItemsSpawningSettings>();
    _itemsSettings = container.Get<ItemsSettings>();
    _playerInputHandler = container.Get<PlayerInput::IPlayerInputHandler>();
    _aimView = container.Get<Levels::LevelComponents>()->AimView();
}

void DropController::Initialize()
{
    // The bounds are copied once, so a later change in the settings does not reach this
    // controller.
    _minFieldX = _spawningSettings->GetMinX();
    _maxFieldX = _spawningSettings->GetMaxX();
    _playerInputHandler->InputStarted.Subscribe(this, &DropController::OnInputStarted);
    _playerInputHandler->InputDrag.Subscribe(this, &DropController::OnInputDrag);
    _playerInputHandler->InputEnded.Subscribe(this, &DropController::OnInputEnded);
}

void DropController::Dispose()
{
    // A glide still under way then ends without a drop, as Release checks this source after its
    // wait.
    _lifetimeCancellation.Cancel();
    if (!_playerInputHandler)
        return; // A faulty level never got to resolve it.

    _playerInputHandler->InputStarted.Unsubscribe(this, &DropController::OnInputStarted);
    _playerInputHandler->InputDrag.Unsubscribe(this, &DropController::OnInputDrag);
    _playerInputHandler->InputEnded.Unsubscribe(this, &DropController::OnInputEnded);
}

void DropController::SetDropItem(GameItem& gameItem)
{
    _currentDragableItem = gameItem.Owner().Add<DragableItem>();
    _currentDragableItem->Setup(gameItem, _itemsSettings->ItemDropForce, _itemsSettings->ItemMoveSpeed);
    // Needs Setup to have run, because XSize reads the fruit stored there.
    _offset = _currentDragableItem->XSize() * 0.5f;
    // Kept for ToWorldX, which needs a depth to turn a point on the screen into one in the world.
    _zPosition = MainCamera().WorldToScreen(gameItem.GetTransform().Position()).z;
    if (_aimView)
        _aimView->SetColor(Core::Singleton<ItemsColors>::Instance()->GetColor(gameItem.GetItemId()));
}

void DropController::SetCurrentItemVisible(bool visible)
{
    if (_currentDragableItem)
        _currentDragableItem->Owner().SetActive(visible);
}

GameItem* DropController::HeldItem() const
{
    return _currentDragableItem ? &_currentDragableItem->GetGameItem() : nullptr;
}

void DropController::OnInputStarted(Vec3 screenPosition)
{
    _wasDragged = false;
    _previousInputPosition = screenPosition;
}

void DropController::OnInputDrag(Vec3 screenPosition)
{
    if (!CanMoveItem())
        return;

    _currentDragableItem->MoveTo(DraggedX(screenPosition));
    // Moves the starting point along, so that each drag event adds just the travel since the one
    // before.
    _previousInputPosition = screenPosition;
    _wasDragged = true;
    ItemDragged.Raise(*_currentDragableItem);
}

void DropController::OnInputEnded(Vec3 screenPosition)
{
    if (CanMoveItem())
        Release(screenPosition).Forget();
}

Task<> DropController::Release(Vec3 screenPosition)
{
    const Ref<DragableItem> held = _currentDragableItem;
    // Read and cleared before any wait, because a new touch during the glide writes the same flag.
    const bool wasDragged = std::exchange(_wasDragged, false);
    // A drag ends relative to the fruit, while a tap names a place on the field, which must be
    // clamped here.
    const float x = wasDragged ? DraggedX(screenPosition) : ClampToField(ToWorldX(screenPosition));
    if (!wasDragged) {
        co_await held->SmoothMoveTo(x, _lifetimeCancellation.Token());
        if (_lifetimeCancellation.IsCancelled())
            co_return;
    }

    // Filled while the component still exists, since the fruit is reached through it.
    const DropEntity drop{.Item = held->GetGameItem(), .XPosition = x, .WasDragged = wasDragged};
    held->DragComplete();
    held->SetEnabled(false);
    held->Destroy();
    // Cleared before the event, so listeners find no held fruit and may call SetDropItem at once
    // without having their new fruit wiped out here.
    _currentDragableItem = nullptr;
    ItemDropped.Raise(drop);
}

bool DropController::CanMoveItem() const
{
    // IsDragable turns false when a glide begins, which keeps a second tap from releasing the same
    // fruit twice.
    return _isDroppingEnabled && _currentDragableItem && _currentDragableItem->IsDragable();
}

float DropController::ToWorldX(Vec3 screenPosition) const
{
    return MainCamera().ScreenToWorld({screenPosition.x, screenPosition.y, _zPosition}).x;
}

float DropController::ClampToField(float x) const
{
    // Not std::clamp: the bounds cross for a fruit that is wider than the field.
    const float lowest = _minFieldX + _offset;
    // In a field from -3 to 3, a fruit with an offset of 0.5 stays between -2.5 and 2.5: an x of
    // 2.9 gives 2.5, and -4 gives -2.5.
    return x < lowest ? lowest : std::min(x, _maxFieldX - _offset);
}

float DropController::DraggedX(Vec3 screenPosition) const
{
    const float travel = ToWorldX(screenPosition) - ToWorldX(_previousInputPosition);
    const float x = _currentDragableItem->CurrentXPosition();
    // A fruit at 1 whose finger goes from 0.2 to 0.5 in world x moves to 1.3. A finger that has
    // not moved leaves the fruit exactly where it is, even outside the bounds.
    return travel == 0 ? x : ClampToField(x + travel);
}

} // namespace Game::Scripts::Items
