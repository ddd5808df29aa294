#pragma once

#include "Game/Scripts/Core/UIElement.h"

#include "Engine/Core/Ref.h"

namespace Engine {
class Animator;
}

/// A text that stays out of sight until it is told to fly.
class UIFlyText final : public UIElement {
public:
    static inline Engine::Ref<UIFlyText> Instance;

    static void Describe(Engine::Type<UIFlyText>& type);

    void Show() override;
    void Play();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Animator> _animator;
};
