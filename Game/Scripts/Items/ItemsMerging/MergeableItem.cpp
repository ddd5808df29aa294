/*
 * Turns the physics contacts of one fruit into ItemCollided events and a one-time landing sound.
 * Setup hooks up both contact events; new contacts go straight to OnContact, lasting ones only
 * once the interval has passed.
 */
#include "Game/Scripts/Items/ItemsMerging/MergeableItem.h"

#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Items/Core/GameItem.h"

#include "Engine/Physics/Body.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Items {

using namespace Engine;

void MergeableItem::Setup(GameItem& gameItem)
{
    _gameItem = gameItem;
    _isMergeable = true;
    _trackableLayer = Layers::ByName(TRACKABLE_LAYER);
    gameItem.Rigidbody()->ContactBegan.Subscribe(this, &MergeableItem::OnContact);
    gameItem.Rigidbody()->ContactStayed.Subscribe(this, &MergeableItem::OnContactStayed);
}

bool MergeableItem::TryPlaySound()
{
    if (_playedSound || !_gameItem->Sound())
        return false;

    _playedSound = true;
    Core::Sound::AudioManager::Instance->Play(Owner(), _gameItem->Sound());
    return true;
}

void MergeableItem::OnDestroy()
{
    ItemCollided.Clear();
}

void MergeableItem::OnContactStayed(SceneObject& other)
{
    // With an interval of 100 ms, a fruit contact at 0 ms holds back the lasting ones at 40 and 80
    // ms; one at 100 ms gets through.
    if (_lastCollisionTime + _collisionInterval <= Time::UtcNow())
        OnContact(other);
}

void MergeableItem::OnContact(SceneObject& other)
{
    if (!_isMergeable || !IsEnabled())
        return;

    // Touching something on another layer only makes the sound. It does not restart the interval,
    // so it holds back no contact with fruit.
    if (other.Layer() != _trackableLayer) {
        TryPlaySound();
        return;
    }

    _lastCollisionTime = Time::UtcNow();
    if (_gameItem->IsInteractable())
        ItemCollided.Raise(*_gameItem, other.InstanceId());
}

} // namespace Game::Scripts::Items
