/*
 * Holds the state of the player's hand between input events: the fruit, its measurements and the
 * last finger position. The measurements belong to the current fruit and are taken anew by
 * SetDropItem, while the field bounds last for the controller's life.
 */
#pragma once

#include "Game/Scripts/Items/ItemsDropping/IDropController.h"

#include "Engine/Core/Math.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

#include <memory>

namespace Game::Scripts::PlayerInput {
class IPlayerInputHandler;
}

namespace Game::Scripts::Items {

class DropAimView;
class ItemsSettings;
class ItemsSpawningSettings;

/// A drag moves the fruit as far as the finger travels; a tap first glides it to the tapped place.
class DropController final : public Engine::Object,
                             public IDropController,
                             public Core::IResolvable,
                             public Core::IInitializable,
                             public Core::IDisposable {
public:
    void SetDropItem(GameItem& gameItem) override;
    void SetCurrentItemVisible(bool visible) override;
    // Stops new drags and releases only; a glide that has already begun still ends in a drop.
    void SetDroppingEnabled(bool enabled) override { _isDroppingEnabled = enabled; }
    bool IsDroppingEnabled() const override { return _isDroppingEnabled; }
    GameItem* HeldItem() const override;

    void Resolve(Core::InstanceContainer& container) override;
    void Initialize() override;
    void Dispose() override;

private:
    void OnInputStarted(Engine::Vec3 screenPosition);
    void OnInputDrag(Engine::Vec3 screenPosition);
    void OnInputEnded(Engine::Vec3 screenPosition);

    // Takes the position by value, so that the coroutine owns its copy across the wait.
    Engine::Task<> Release(Engine::Vec3 screenPosition);
    bool CanMoveItem() const;

    /// Each gives a world x.
    float ToWorldX(Engine::Vec3 screenPosition) const;
    float ClampToField(float x) const;
    float DraggedX(Engine::Vec3 screenPosition) const;

    std::shared_ptr<PlayerInput::IPlayerInputHandler> _playerInputHandler;
    // Null when no fruit is held. During a glide it is still set, so HeldItem goes on giving the
    // fruit until the drop.
    Engine::Ref<DragableItem> _currentDragableItem;
    std::shared_ptr<ItemsSpawningSettings> _spawningSettings;
    std::shared_ptr<ItemsSettings> _itemsSettings;
    Engine::Ref<DropAimView> _aimView; ///< Optional.
    float _minFieldX = 0;
    float _maxFieldX = 0;
    float _offset = 0;    ///< Half the held fruit's width.
    float _zPosition = 0; ///< Its depth in front of the camera.
    // Set by the first drag that moves the fruit, and cleared by a new touch or a release. It
    // decides between dropping at once and gliding first.
    bool _wasDragged = false;
    // In screen coordinates; both ends of a drag are converted to world x before they are
    // subtracted.
    Engine::Vec3 _previousInputPosition;
    Engine::CancellationSource _lifetimeCancellation;
    bool _isDroppingEnabled = true;
};

} // namespace Game::Scripts::Items
