#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

#include <functional>

namespace Game::Scripts::Juice::Boosters {

class BoosterHammerAnimationEventCaptor;

/// The hammer that smashes a fruit. It rests where the scene puts it; the booster bar strings its moves together.
class BoosterHammer final : public Engine::Component {
public:
    enum class BoosterHammerFadeState { Appear, Disappear };

    static void Describe(Engine::Type<BoosterHammer>& type);

    Engine::Tween MoveToPosition(Engine::Vec3 targetPosition, BoosterHammerFadeState fadeState);
    Engine::Tween MoveToInitPosition();
    /// Starts the strike. The action is called once, at the impact, unless another strike replaces it first.
    void TriggerHit(std::function<void()> onHitAction);
    /// The strike's seconds; 0 when the animator lacks its clip.
    float HitDuration() const;

private:
    static constexpr Engine::AnimatorKey HitKeyHash{"hit"};

    void OnCreate() override;

    void OnHammerHit();

    Engine::Ref<BoosterHammerAnimationEventCaptor> _eventCaptor;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _hitVfxLocation;
    std::function<void()> _onHitAction;
    Engine::Vec3 _initPosition;
};

} // namespace Game::Scripts::Juice::Boosters
