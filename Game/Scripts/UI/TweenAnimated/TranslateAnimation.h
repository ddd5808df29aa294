#pragma once

#include "Game/Scripts/UI/TweenAnimated/TweenAnimationBase.h"

#include "Engine/Core/Math.h"

namespace Engine {
class UITransform;
}

namespace Game::Scripts::UI::TweenAnimated {

/// Slides its own rectangle to an offset from where it was created, or from that offset back.
class TranslateAnimation final : public TweenAnimationBase {
public:
    static void Describe(Engine::Type<TranslateAnimation>& type);

private:
    void OnLoad() override;
    void OnCreate() override;
    Engine::Tween Begin(float duration) override;

    Engine::Vec3 DisplacedPos() const { return _initPos + _offset; }

    Engine::Vec3 _offset{0};
    bool _from = false;
    Engine::Vec3 _initPos{0};
    Engine::Ref<Engine::UITransform> _rectTransform;
};

} // namespace Game::Scripts::UI::TweenAnimated
