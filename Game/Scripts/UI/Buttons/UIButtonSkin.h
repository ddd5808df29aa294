#pragma once

#include "Game/Scripts/Core/UIElement.h"

#include "Engine/Core/Ref.h"

namespace Engine {
class Animator;
}

/// Answers a click with an animation of its own object and a pulse.
class UIButtonSkin final : public UIElement {
public:
    static void Describe(Engine::Type<UIButtonSkin>& type);

    void OnBtnClick();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Animator> m_animator;
};
