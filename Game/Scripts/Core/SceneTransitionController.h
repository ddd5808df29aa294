#pragma once

#include "Game/Scripts/Common/IntRange.h"
#include "Game/Scripts/Juice/JuiceConfigurations.h"

#include "Engine/Scene/Component.h"

#include <string>

namespace Engine {
class Label;
class Slider;
} // namespace Engine

namespace Game::Scripts::Core {

/// The loading overlay, on a root object. It outlives the load, starts the game flow behind the new scene's cover,
/// fades out and destroys itself.
class SceneTransitionController final : public Engine::Component {
public:
    static inline Engine::Ref<SceneTransitionController> Instance;

    static void Describe(Engine::Type<SceneTransitionController>& type);

    void LoadScene(std::string sceneName);

private:
    void OnCreate() override;

    Engine::Routine Load(std::string sceneName);
    void ShowProgress(float progress);
    void FadeOut();

    Engine::Ref<Engine::UIGroup> _screenCg;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Label> _progressText;
    std::string _progressFormat = "Loading: {0}%";
    Common::IntRange _actualSceneLoadingPercentage; ///< How far the load itself may take the bar.
    Juice::FadeConfiguration _progressAppearConfig;
    Juice::FadeConfiguration _progressDisappearConfig;
    float _delayBeforeHideTransitionScreen = 1;
    bool _isLoadingTransition = false; ///< Whether its end sets StaticPrefs::LoadingComplete.
};

} // namespace Game::Scripts::Core
