#pragma once

#include "Game/Scripts/UI/TweenAnimated/TweenAnimationBase.h"

#include "Engine/Core/Ref.h"

namespace Engine {
class UIGroup;
}

namespace Game::Scripts::UI::TweenAnimated {

/// Fades a group: the one it is given, or the one on its own object.
class FadeAnimation final : public TweenAnimationBase {
public:
    static void Describe(Engine::Type<FadeAnimation>& type);

private:
    void OnCreate() override;
    Engine::Tween Begin(float duration) override;

    void PrepareGroup();

    float _targetAlpha = 1;
    bool _setInitial = false; ///< Starts from `_initialAlpha` rather than from the present alpha.
    float _initialAlpha = 0;
    Engine::Ref<Engine::UIGroup> _canvasGroup;
};

} // namespace Game::Scripts::UI::TweenAnimated
