#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Data/Template.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Game::Scripts::Items {

/// The line from the held fruit down to whatever lies below it, cut into running dashes by masks.
class DropAimView final : public Engine::Component {
public:
    static void Describe(Engine::Type<DropAimView>& type);

    void SetColor(Engine::Color color);

private:
    void OnCreate() override;
    void Update() override;

    void StretchLine();
    void ScrollMasks();

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::ObjectTemplate _maskPrototype;
    Engine::Ref<Engine::Transform> _maskRoot;
    int _masksCount = 0;
    float _masksMoveSpeed = 0; ///< Units a second.
    float _masksOffset = 0;    ///< From one mask to the next.
    float _bottomPos = 0;      ///< The local y at which the masks start over.
    std::vector<Engine::Ref<Engine::Transform>> _masks;
};

} // namespace Game::Scripts::Items
