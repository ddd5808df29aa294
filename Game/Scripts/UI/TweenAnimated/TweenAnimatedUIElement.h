#pragma once

#include "Game/Scripts/Core/UIElement.h"

#include "Engine/Core/Ref.h"
#include "Engine/Tweens/Tween.h"

#include <vector>

namespace Game::Scripts::UI::TweenAnimated {

class TweenAnimationBase;

/// An element that comes and goes with short tweens. Its object is switched off a little after a hide, so that the
/// out animations can be seen.
class TweenAnimatedUIElement : public UIElement {
public:
    static void Describe(Engine::Type<TweenAnimatedUIElement>& type);

    /// Showing a shown element does nothing; hiding a hidden one plays its out animations again.
    void Show() override;
    void AltShow() override;
    void Hide() override;
    void AltHide() override;
    /// Switches the object off at once, without animations.
    void InstantHide();

    bool IsShown() const { return _isShown; }

private:
    using Animations = std::vector<Engine::Ref<TweenAnimationBase>>;

    void ShowWith(const Animations& animations, bool activate);
    void HideWith(const Animations& animations, bool deactivate);
    void Play(const Animations& animations);

    float _hideDelay = 0.3f; ///< Seconds of game time.
    Animations _inAnimations;
    Animations _outAnimations;
    Animations _altInAnimations;
    Animations _altOutAnimations;

    bool _isShown = false;
    std::vector<Engine::Tween> _activeTweens;
    Engine::RoutineId _pendingHide = Engine::RoutineId::None;
};

} // namespace Game::Scripts::UI::TweenAnimated
