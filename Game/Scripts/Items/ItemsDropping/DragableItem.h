#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Game::Scripts::Items {

class GameItem;

/// Moves a fruit sideways. The drop controller adds it for as long as the fruit is held.
class DragableItem final : public Engine::Component {
public:
    void Setup(GameItem& gameItem, float dropForce, float moveSpeed);

    GameItem& GetGameItem() const { return *_gameItem; }
    float XSize() const;
    float CurrentXPosition() const;

    /// False once a glide has begun.
    bool IsDragable() const { return _isDragable; }

    void MoveTo(float xPosition);

    /// Glides there in the same time, however far it is. Stops where it is when cancelled.
    Engine::Task<> SmoothMoveTo(float xPosition, Engine::CancellationToken cancellation);

    /// Lets the fruit go, with a push downwards.
    void DragComplete();

private:
    Engine::Ref<GameItem> _gameItem;
    bool _isDragable = false;
    float _dropForce = 0;
    float _moveSpeed = 0;
};

} // namespace Game::Scripts::Items
