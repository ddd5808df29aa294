#pragma once

#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
class Button;
class Label;
class Slider;
} // namespace Engine

class Level;

namespace Game::Scripts::Settings {
class JuiceSettings;
}

namespace Game::Scripts::UI {

/// The older goals panel: the level's score as a progress bar.
class UIGoals_OLD final : public TweenAnimated::TweenAnimatedUIElement {
public:
    static inline Engine::Ref<UIGoals_OLD> Instance;

    static void Describe(Engine::Type<UIGoals_OLD>& type);

    /// Does nothing until the player has reached the goals tutorial.
    void Show() override;
    void Hide() override;
    /// Takes the score and bumps the bar. The bar's length and text wait for UpdateBar.
    void UpdateProgress(int currentScore, int maxScore);
    void UpdateBar();
    void BumpBar();
    void BumpBarInvert();
    void FinalAnim();
    void FlyinAnim();

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnDestroy() override;

    void Follow(Level& level);
    void StopFollowing();
    void ReactToClickOnGoals() {}

    Engine::Ref<Engine::Button> _button;
    float _startAnimDelay = 0; ///< Seconds.
    Engine::Ref<Engine::Animator> _progressAnim;
    Engine::Ref<Engine::Label> _levelText;
    std::string _levelPrefix = "Level ";
    Engine::Ref<Engine::Slider> _progressBar;
    Engine::Ref<Engine::Label> _goalsLeftText;

    std::function<void()> _unsubscribeAction; ///< From the level that it follows.
    float targetBar = 0;
    int _currentScore = 0;
    int _maxScore = 0;
    int _prevScore = 0;
    Engine::Ref<const Scripts::Settings::JuiceSettings> juice;
    bool _initialized = false;
};

} // namespace Game::Scripts::UI
