#pragma once

#include "Game/Scripts/UI/TweenAnimated/TweenAnimationBase.h"

#include "Engine/Core/Math.h"

namespace Game::Scripts::UI::TweenAnimated {

/// Scales its own object to a multiple of a target scale, or from there back to the scale it was created with.
class ScaleAnimation final : public TweenAnimationBase {
public:
    static void Describe(Engine::Type<ScaleAnimation>& type);

private:
    void OnLoad() override;
    void OnCreate() override;
    Engine::Tween Begin(float duration) override;

    Engine::Vec3 MultipliedScale() const { return _targetScale * _targetScaleMultiplier; }

    Engine::Vec3 _targetScale{1};
    float _targetScaleMultiplier = 0.9f;
    bool _from = false;
    Engine::Vec3 _initScale{1};
    Engine::Ref<Engine::Transform> _rectTransform;
};

} // namespace Game::Scripts::UI::TweenAnimated
