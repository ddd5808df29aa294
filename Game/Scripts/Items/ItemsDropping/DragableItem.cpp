/*
 * Carries a held fruit along the x axis, either at once or as a glide over several frames, and
 * then hands it to physics. Setup must come first, because the size, the glide and the release all
 * read what it stores.
 */
#include "Game/Scripts/Items/ItemsDropping/DragableItem.h"

#include "Game/Scripts/Items/Core/GameItem.h"

#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Waits.h"

namespace Game::Scripts::Items {

using namespace Engine;

static constexpr float ARRIVAL_DISTANCE = 0.01f;

void DragableItem::Setup(GameItem& gameItem, float dropForce, float moveSpeed)
{
    _gameItem = gameItem;
    _dropForce = dropForce;
    _moveSpeed = moveSpeed;
    _isDragable = true;
}

float DragableItem::XSize() const
{
    return _gameItem->ItemSize().x;
}

float DragableItem::CurrentXPosition() const
{
    return GetTransform().Position().x;
}

void DragableItem::MoveTo(float xPosition)
{
    const Vec3 position = GetTransform().Position();
    GetTransform().SetPosition({xPosition, position.y, position.z});
}

Task<> DragableItem::SmoothMoveTo(float xPosition, CancellationToken cancellation)
{
    // Refuses further drags and releases while the glide runs; nothing but Setup turns this back
    // on.
    _isDragable = false;
    const float start = CurrentXPosition();
    float progress = 0;
    while (std::abs(xPosition - CurrentXPosition()) > ARRIVAL_DISTANCE) {
        // Progress is a share of the way, not a distance: at a speed of 4 a glide takes a quarter
        // of a second, whether it crosses one unit or five.
        progress += Time::Delta() * _moveSpeed;
        MoveTo(Lerp(start, xPosition, Clamp01(progress)));
        if (!co_await NextFrame(cancellation) || !IsAlive())
            co_return;
    }
    // Closes the last gap of up to ARRIVAL_DISTANCE, so the fruit ends exactly on the target.
    MoveTo(xPosition);
}

void DragableItem::DragComplete()
{
    Body& body = *_gameItem->Rigidbody();
    // Comes before the push, as a kinematic body does not answer to impulses.
    body.SetKinematic(false);
    _gameItem->ItemCollider()->SetEnabled(true);
    body.AddImpulse(Axis::DOWN * _dropForce);
}

} // namespace Game::Scripts::Items
