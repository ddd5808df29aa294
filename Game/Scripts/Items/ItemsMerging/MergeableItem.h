#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"

#include <string_view>

namespace Game::Scripts::Items {

class GameItem;

/// Thins a fruit's contacts down to those worth examining, and makes its landing sound.
/// The merger adds it for as long as the fruit is registered.
class MergeableItem final : public Engine::Component {
public:
    static constexpr std::string_view TRACKABLE_LAYER = "MergeableItem"; ///< All fruit lies on it, and nothing else.
    static constexpr int COLLISIONS_INTERVAL_MS = 100; ///< Between two lasting contacts that are passed on.

    /// With the instance id of the other fruit.
    Engine::Event<GameItem&, int> ItemCollided;

    void Setup(GameItem& gameItem);
    GameItem& GetGameItem() const { return *_gameItem; }

    bool IsMergeable() const { return _isMergeable; }
    void SetMergeable(bool mergeable) { _isMergeable = mergeable; }

    void SetSoundPlayed() { _playedSound = true; }

    /// Makes the landing sound, unless it has been made or there is none.
    bool TryPlaySound();

private:
    void OnDestroy() override;

    void OnContactStayed(Engine::SceneObject& other);
    void OnContact(Engine::SceneObject& other);

    bool _isMergeable = false;
    Engine::UtcTime _lastCollisionTime;
    std::chrono::milliseconds _collisionInterval{COLLISIONS_INTERVAL_MS};
    int _trackableLayer = -1;
    bool _playedSound = false;
    Engine::Ref<GameItem> _gameItem;
};

} // namespace Game::Scripts::Items
