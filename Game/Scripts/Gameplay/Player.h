#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class BoxCollider;
}

/// The game scene's input lock: a collider that, while it is on, stands between the pointer and the field.
class Player final : public Engine::Component {
public:
    static inline Engine::Ref<Player> Instance;

    static void Describe(Engine::Type<Player>& type);

    void LockInputs();
    void UnlockInputs();

private:
    void OnCreate() override;

    Engine::Ref<Engine::BoxCollider> _inputBlocker;
    bool _controlsActive = false;
};
