#pragma once

#include "Game/Scripts/PlayerInput/IPlayerInputHandler.h"

namespace Game::Scripts::PlayerInput {

/// Reads the first touch, or the mouse when there is none, unless it is over UI. One lives in each level's container.
class PlayerInputHandler final : public Engine::Object, public IPlayerInputHandler {
public:
    void SetInputEnabled(bool inputEnabled) override { _inputEnabled = inputEnabled; }

    void Update() override;
    void PostUpdate() override {}
    void Dispose() override {}

private:
    /// What a finger or the mouse did in this frame.
    struct Gesture {
        Engine::Vec2 Position;
        bool Starts = false;
        bool Drags = false;
        bool Ends = false;
    };

    static Gesture ReadGesture();

    Engine::Vec3 _lastPosition;
    bool _inputEnabled = true;
    bool _wasStarted = false;
};

} // namespace Game::Scripts::PlayerInput
