#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"

#include <functional>

namespace Game::Scripts::Core {

class LevelTransitionEventCaptor;

/// The cover behind which levels are swapped. Its animator has a state "Show" and a trigger "hide".
class LevelTransitionController final : public Engine::Component {
public:
    static inline Engine::Ref<LevelTransitionController> Instance;

    static void Describe(Engine::Type<LevelTransitionController>& type);

    /// Covers the screen and then runs the callback, in place of any that is still waiting.
    void ShowScreen(std::function<void()> onComplete);
    void HideScreen();

private:
    static constexpr Engine::AnimatorKey HideParamKeyHash = "hide";
    static constexpr Engine::AnimatorKey ShowAnimationKeyHash = "Show";

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnCovered();

    Engine::Ref<Engine::Animator> _screenAnimator;
    Engine::Ref<LevelTransitionEventCaptor> _eventCaptor;
    std::function<void()> _onShowWithoutLogoCompleteAction;
};

} // namespace Game::Scripts::Core
